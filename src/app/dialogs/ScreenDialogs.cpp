// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/ScreenDialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/ask/EditorMessages.h"
#include "core/project/ProjectMessages.h"

namespace pv570 {
namespace {

QSpinBox* ScreenNumberBox(uint16_t initial, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // 0 is left out of the range, so the box never offers screen 0.
  box->setRange(1, 65535);
  // current + 1 past the last number wraps to 0, which the range lifts to 1.
  box->setValue(uint16_t(initial));
  return box;
}

// A free function has no tr(), so the button labels are translated in the "pv570::ScreenDialogs"
// context.
QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("pv570::ScreenDialogs", "确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("pv570::ScreenDialogs", "取消"));
  // Connected through the virtual QDialog::accept, so the accept overrides of both dialogs run on
  // OK.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

// `exists` may be empty; accept checks it before calling it.
NewScreenDialog::NewScreenDialog(Asker& asker, uint16_t initial, std::function<bool(uint16_t)> exists, QWidget* parent)
    : QDialog(parent), asker_(asker), exists_(std::move(exists)) {
  setWindowTitle(tr("新建画面"));
  number_ = ScreenNumberBox(initial, this);
  number_->setAccessibleName(tr("画面号:"));
  description_ = new QLineEdit(this);
  description_->setAccessibleName(tr("画面描述:"));
  auto* form = new QFormLayout;
  form->addRow(tr("画面号:"), number_);
  form->addRow(tr("画面描述:"), description_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(OkCancel(this));
}

NewScreenAnswer NewScreenDialog::Answer() const {
  // The spin box range keeps the value within 1..65535, so the cast to uint16_t keeps it whole.
  return {uint16_t(number_->value()), description_->text()};
}

void NewScreenDialog::accept() {
  const auto number = uint16_t(number_->value());
  // A taken number is reported and the early return keeps the dialog open with the number still
  // editable.
  if (exists_ && exists_(number)) {
    asker_.Inform(this, QMessageBox::Warning, QString::fromUtf8(msg::kScreenExistsCaption.get()),
                  QString::fromStdString(msg::ScreenExists(number)));
    return;
  }
  QDialog::accept();
}

CopyScreenDialog::CopyScreenDialog(Asker& asker, uint16_t current, QWidget* parent)
    : QDialog(parent), asker_(asker), current_(current) {
  setWindowTitle(tr("复制画面"));
  target_ = ScreenNumberBox(uint16_t(current + 1), this);
  // The caption names the screen being copied, e.g. current 5 gives "复制5号画面到:".
  const QString caption = tr("复制%1号画面到:").arg(current);
  target_->setAccessibleName(caption);
  auto* form = new QFormLayout;
  form->addRow(caption, target_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(OkCancel(this));
}

// The spin box range keeps the value within 1..65535, so the cast keeps it whole.
uint16_t CopyScreenDialog::Target() const { return uint16_t(target_->value()); }

void CopyScreenDialog::accept() {
  // Copying onto itself is reported; the command then does nothing.
  if (Target() == current_) {
    // A warning only; the dialog still closes as accepted below.
    asker_.Inform(this, QMessageBox::Warning, QString::fromUtf8(msg::kSameScreenCaption.get()),
                  QString::fromUtf8(msg::kCopySameScreen.get()));
  }
  QDialog::accept();
}

}  // namespace pv570
