// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/PanelSettingsDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/binder/PageBinder.h"

namespace pv570 {
namespace {

using F = PanelSettingsForm;

// The status function's check box, with the direction and the register
// beside it.
Line StatusLine(const FormRows<F>& r, const QString& caption, StatusFunction function, const QString& widest) {
  // The function is captured by value, so each status line reads and ticks its own StatusFunction
  // in the form.
  FieldRow check = r.Check(
      caption, [function](const F& f) { return f.Status(function); },
      [function](F& f, bool on) { f.SetStatus(function, on); });
  FieldRow direction = r.Note([function](const F& f) { return f.Direction(function); });
  // The register note is given `widest`; the clock line is built with an empty one because its
  // register note is dropped again.
  FieldRow reg = r.Note([function](const F& f) { return f.Register(function); }, widest);
  // The status rows keep their places while their registers come and go.
  reg.keepsPlace = true;
  // The three rows are returned in this order; code that drops the register note removes the last
  // one.
  return {std::move(check), std::move(direction), std::move(reg)};
}

}  // namespace

// The protocol code is kept apart from the form because every redraw of the binder is given it
// again.
PanelSettingsDialog::PanelSettingsDialog(const ProtocolProfile& profile, const ProjectSettings& settings,
                                         QWidget* parent)
    : QDialog(parent), protocolCode_(profile.code), form_(profile, settings) {
  setWindowTitle(tr("设置PV570"));
  const FormRows<F> r(form_);
  // The longest register text the notes are expected to show, "对应N15:65535", is passed to each
  // register note.
  const QString widest = tr("对应N15:65535");

  // The peripheral group holds a single line: the clock module's check box and its direction.
  Section peripheral{tr("外围控制"), {{StatusLine(r, tr("使用时钟模块"), StatusFunction::ClockModule, QString())}}};
  // pop_back takes the third row of the StatusLine off, the register, which the clock section
  // shows instead.
  peripheral.lines[0].pop_back();  // its register shows below the group
  // Whether the group shows at all is asked of the form, through its peripheralGroupShown
  // predicate.
  peripheral.shown = r.When(&F::peripheralGroupShown);
  // The clock register is shown while a project has the function, even
  // though the group that switches it stays hidden.
  Section clock{QString(),
                {{r.Note([](const F& f) { return f.Register(StatusFunction::ClockModule); }, widest)}}};

  // The fields widget has no parent until the layout takes it; the binder builds its rows inside
  // it.
  auto* fields = new QWidget;
  // The first outer group holds the panel parameters; the second holds control, status, the
  // peripheral group and the clock register, in that order.
  binder_ = new PageBinder(
      fields,
      {
          {
              {tr("PV570参数"),
               {
                   {r.Number(tr("初始画面号:"), &F::InitialScreen, &F::SetInitialScreen)},
                   {r.Number(tr("口令:"), &F::Password, &F::SetPassword)},
                   {r.Choice(tr("屏幕保护:"), &F::SaverTime, &F::ChooseSaverTime)},
                   {r.Radios(QString(), {tr("关闭背景光"), tr("显示画面")}, &F::SaverAction, &F::ChooseSaverAction, 1),
                    r.Beside(tr("显示画面"), &F::SaverScreen, &F::SetSaverScreen)},
               }},
          },
          {
              {tr("PV570控制"),
               {
                   // The caption names the area that follows it (a screen
                   // reader finds a combo box by its label) and the number
                   // after the area.
                   {r.Choice(tr("控制寄存器号:"), &F::ControlArea, &F::ChooseControlArea),
                    r.Beside(tr("控制寄存器号:"), &F::ControlRegister, &F::SetControlRegister)},
                   {r.Number(tr("PLC局号:"), &F::ControlStation, &F::SetControlStation)},
               }},
              {tr("状态控制"),
               {
                   StatusLine(r, tr("自动变换显示画面,"), StatusFunction::AutoChangeScreen, widest),
                   {r.Words(tr("控制蜂鸣器"), 20)},
                   StatusLine(r, tr("报告当前画面号"), StatusFunction::ReportScreen, widest),
               }},
              std::move(peripheral),
              std::move(clock),
          },
      });
  // Every edit redraws the whole binder with the protocol code, so enabled fields and the
  // registers of ticked functions follow the change at once.
  connect(binder_, &PageBinder::edited, this, [this] { binder_->Show(protocolCode_); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &PanelSettingsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PanelSettingsDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fields);
  layout->addWidget(buttons);
  // A fixed-size constraint makes the dialog take its size hint again whenever sections or rows
  // appear or vanish.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The first drawing happens only once the binder and the layout exist.
  binder_->Show(protocolCode_);
}

void PanelSettingsDialog::accept() {
  // The outcome is set before QDialog::accept closes the dialog, so exec returns Accepted with the
  // settings already in place.
  outcome_ = form_.ConfirmedSettings();
  QDialog::accept();
}

void PanelSettingsDialog::reject() {
  // The form is told to cancel, and any outcome is cleared, before the dialog closes as rejected.
  form_.Cancel();
  outcome_.reset();
  QDialog::reject();
}

std::optional<ProjectSettings> RunPanelSettingsDialog(QWidget* parent, const ProtocolProfile& profile,
                                                      const ProjectSettings& settings) {
  PanelSettingsDialog dialog(profile, settings, parent);
  // Any exec result other than Accepted, Escape or the window's close button included, gives
  // nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The outcome is copied out while the dialog is still alive on the stack.
  return dialog.outcome();
}

}  // namespace pv570
