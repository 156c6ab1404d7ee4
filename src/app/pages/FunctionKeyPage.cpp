// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/FunctionKeyPage.h"

#include "app/binder/PageBinder.h"

namespace pv570 {
namespace {

// The sections in the table's order.
enum { kPlace, kLook, kKey, kActions, kJumpPage, kCoilPage };

}  // namespace

FunctionKeyPage::FunctionKeyPage(EditorDocument& document, QWidget* parent) : FormPage(document, parent) {
  setTitle(tr("功能键属性"));
  setAccessibleName(tr("功能键属性"));
  using F = FunctionKeyForm;
  const FormRows<F> r = rows();
  // optionEnabled lets the form turn single actions off while the others stay usable.
  FieldRow action = r.Radios(QString(), {tr("设定线圈"), tr("画面跳转"), tr("设定寄存器")}, &F::Action, &F::SetAction, 2);
  action.optionEnabled = r.When(&F::ActionEnabled);
  FieldRow target = r.Radios(QString(), {tr("画面"), tr("报警列表"), tr("时间/日期")}, &F::JumpTarget,
                             &F::SetJumpTarget, 1);
  // Each jump target can be hidden or disabled on its own, as the form answers.
  target.optionShown = r.When(&F::JumpTargetShown);
  target.optionEnabled = r.When(&F::JumpTargetEnabled);
  // The number shows whenever its sub-page does.
  const auto screenNo = [](const F& f) {
    NumField field = f.ScreenNo();
    field.shown = true;
    return field;
  };
  Section jump{tr("画面"), {{std::move(target)}, {r.Number(tr("跳转至:"), screenNo, &F::SetScreenNo)}}};
  // The jump and coil sections appear only when the form says so, so one sub-page at a time fills
  // the space below the action buttons.
  jump.shown = r.When(&F::JumpPageShown);
  Section coil{tr("线圈"),
               {
                   {r.Number(tr("局号:"), &F::Station, &F::SetStation), r.Choice(tr("类型:"), &F::Area, &F::SetArea)},
                   {r.Number(tr("地址:"), &F::Address, &F::SetAddress),
                    r.Beside(tr("子地址"), &F::SubAddress, &F::SetSubAddress)},
                   {r.Choice(tr("子类型:"), &F::SubType, &F::SetSubType)},
                   {r.Radios(QString(), {tr("设定为ON"), tr("设定为OFF"), tr("取反"), tr("瞬时ON")}, &F::CoilOp,
                             &F::SetCoilOp, 2)},
                   {r.Number(tr("参数:"), &F::Value, &F::SetValue), r.Choice(tr("格式:"), &F::Format, &F::SetFormat)},
               }};
  coil.shown = r.When(&F::CoilPageShown);
  // The sections are counted across both lists in the order given here, 0 to 5, which is what the
  // enum at the top of the file relies on.
  Build({
      {
          {tr("坐标"), {{r.Number(QStringLiteral("X:"), &F::X, &F::SetX), r.Number(QStringLiteral("Y:"), &F::Y, &F::SetY)}}},
          {tr("特性"), {{r.Check(tr("反相"), &F::Inverse, &F::SetInverse), r.Check(tr("倍角"), &F::DoubleSize, &F::SetDoubleSize)}}},
          {tr("功能键"),
           {
               {r.Choice(tr("键:"), &F::Key, &F::SetKey)},
               {r.Check(tr("手形"), &F::Hand, &F::SetHand), r.Check(tr("隐形"), &F::Hidden, &F::SetHidden),
                r.Check(tr("加密"), &F::Password, &F::SetPassword)},
           }},
      },
      {
          {QString(), {{std::move(action)}}},
          std::move(jump),
          std::move(coil),
      },
  });
}

// Looks the group up by its section index; moving a section in the table above means changing the
// enum too.
QGroupBox* FunctionKeyPage::jumpPage() const { return binder()->section(kJumpPage); }
QGroupBox* FunctionKeyPage::coilPage() const { return binder()->section(kCoilPage); }

}  // namespace pv570
