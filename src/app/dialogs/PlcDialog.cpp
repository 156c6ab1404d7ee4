// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/PlcDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ask/MessageBoxes.h"
#include "app/binder/PageBinder.h"

namespace pv570 {
namespace {

// Warnings carry the application's display name as caption and the UTF-8 message as text.
void ShowError(QWidget* parent, const std::string& message) {
  ShowMessage(parent, QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(message));
}

}  // namespace

// `ws_` is kept as a reference, so the workspace must outlive the dialog; the form starts from the
// project and the workspace's driver list.
PlcDialog::PlcDialog(const Project& project, const Workspace& ws, QWidget* parent)
    : QDialog(parent), ws_(ws), form_(PlcForm::ForProject(project, ws.drivers)) {
  setWindowTitle(tr("PLC选择"));
  using F = PlcForm;
  const FormRows<F> r(form_);
  Section link{tr("设置通信参数"),
               {
                   {r.Choice(tr("波特率"), &F::Baud, &F::ChooseBaud), r.Choice(tr("数据位"), &F::DataBits, &F::ChooseDataBits)},
                   {r.Choice(tr("停止位"), &F::StopBits, &F::ChooseStopBits),
                    r.Choice(tr("校验位"), &F::Parity, &F::ChooseParity)},
                   {r.Choice(tr("选项"), &F::LinkType, &F::ChooseLinkType)},
               }};
  // The communication section is flagged aligned, unlike the other two sections.
  link.aligned = true;
  auto* fields = new QWidget;
  // Three sections follow: the protocol, the link settings and the station with its timeout.
  binder_ = new PageBinder(
      fields, {{
                  {QString(), {{r.Choice(tr("PLC厂家及类型:"), &F::Protocol, &F::ChoosePosition)}}},
                  std::move(link),
                  {QString(),
                   {{r.Number(tr("局号:"), &F::Station, &F::SetStation),
                     r.Number(tr("超时:"), &F::Timeout, [](F& f, int64_t typed) { f.SetTimeout(uint16_t(typed)); })}}},
              }});
  // The code is read from the form on each redraw because choosing another protocol changes it.
  connect(binder_, &PageBinder::edited, this, [this] { binder_->Show(form_.code()); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &PlcDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PlcDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fields);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  binder_->Show(form_.code());
}

void PlcDialog::accept() {
  // A confirmation the form refuses shows its message, and the dialog stays open because
  // QDialog::accept is not reached.
  auto choice = form_.Confirm();
  if (!choice) {
    ShowError(this, choice.error());
    return;
  }
  // The driver of the confirmed protocol is loaded from the data folder; a failure also leaves the
  // dialog open.
  auto driver = LoadChosenDriver(ws_.dataDir, *choice);
  if (!driver) {
    ShowError(this, driver.error());
    return;
  }
  // In.dat is a convenience: a failure to write it is not shown.
  (void)ws_.RememberDriver(*driver);
  PlcDialogResult r;
  r.choice = *choice;
  r.driverVersion = driver->version;
  // The status text joins the protocol code with the version of the driver just loaded.
  r.statusText = ProtocolStatusText(choice->code, driver->version);
  // The result is stored before the dialog closes, so outcome() holds it once exec returns
  // Accepted.
  result_ = std::move(r);
  QDialog::accept();
}

void PlcDialog::reject() {
  // Cancel tells the form to cancel and clears any earlier result before closing.
  form_.Cancel();
  result_.reset();
  QDialog::reject();
}

std::optional<PlcDialogResult> RunPlcDialog(QWidget* parent, const Project& project, const Workspace& ws) {
  PlcDialog dialog(project, ws, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The result is copied out while the dialog is still on the stack.
  return dialog.outcome();
}

}  // namespace pv570
