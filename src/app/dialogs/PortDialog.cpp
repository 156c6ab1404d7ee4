// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/PortDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ask/MessageBoxes.h"

namespace pv570 {

// The form is built from the workspace and the port list under `sysRoot`, which the constructor
// passes on.
PortDialog::PortDialog(const Workspace& ws, QWidget* parent, const std::string& sysRoot)
    : QDialog(parent), ws_(ws), form_(PortForm::ForWorkspace(ws, sysRoot)) {
  setWindowTitle(tr("选择通信口"));

  auto* prompt = new QLabel(tr("选择计算机的通信口用于下载画面数据..."));
  port_ = new QComboBox;
  port_->setEditable(true);
  // With NoInsert a typed device does not become an item; it stays as edit text and reaches the
  // form through textEdited.
  port_->setInsertPolicy(QComboBox::NoInsert);
  // The box is sized for 36 characters, enough room for a long device description.
  port_->setMinimumContentsLength(36);
  port_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  const QString caption = tr("通信口:");
  port_->setAccessibleName(caption);
  // The field typed into is a control of its own to a screen reader.
  port_->lineEdit()->setAccessibleName(caption);
  auto* label = new QLabel(caption);
  label->setBuddy(port_);
  for (const std::string& line : form_.Entries()) port_->addItem(QString::fromStdString(line));
  // A selection below 0 means no listed port is chosen; the remembered device is then shown as
  // typed text.
  port_->setCurrentIndex(form_.selection());
  if (form_.selection() < 0) port_->setEditText(QString::fromStdString(form_.device()));

  // The index turns -1 when the box is cleared; only real entries are passed to the form.
  connect(port_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) form_.Choose(i);
  });
  // textEdited fires for typing only, not for setEditText, so the prefill above does not count as
  // a typed device.
  connect(port_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.Type(text.trimmed().toStdString()); });

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(port_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addLayout(row);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// done runs for OK, Cancel, Escape and the close button alike, so the port choice is always
// finished; a failure is shown but the dialog closes anyway.
void PortDialog::done(int result) {
  const Status st = FinishPortChoice(ws_, form_, result == QDialog::Accepted);
  if (!st) {
    ShowMessage(this, QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(st.error()));
  }
  QDialog::done(result);
}

std::optional<std::string> RunPortDialog(QWidget* parent, const Workspace& ws) {
  PortDialog dialog(ws, parent);
  // OK with an empty device gives nullopt, the same as Cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.form().device().empty()) return std::nullopt;
  return dialog.form().device();
}

}  // namespace pv570
