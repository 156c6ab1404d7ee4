// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/RegisterPage.h"

namespace pv570 {

RegisterPage::RegisterPage(EditorDocument& document, QWidget* parent) : FormPage(document, parent) {
  setTitle(tr("寄存器属性"));
  setAccessibleName(tr("寄存器属性"));
  using F = RegisterForm;
  const FormRows<F> r = rows();
  // Three columns: how the number looks, where it is read, what may be entered.
  Build({
      {{QString(),
        {
            {r.Number(QStringLiteral("X:"), &F::x, &F::SetX), r.Number(QStringLiteral("Y:"), &F::y, &F::SetY)},
            {r.Check(tr("倍角"), &F::doubleSize, &F::SetDoubleSize), r.Check(tr("反相"), &F::inverse, &F::SetInverse)},
            {r.Number(tr("位数:"), &F::digits, &F::SetDigits)},
            {r.Number(tr("小数位:"), &F::decimals, &F::SetDecimals)},
            {r.Check(tr("有符号数"), &F::signedNumber, &F::SetSigned)},
            {r.Radios(tr("模式:"), {QStringLiteral("HEX/BCD"), tr("十进制")}, &F::mode, &F::SetMode, 1)},
        }}},
      {{QString(),
        {
            {r.Number(tr("局号:"), &F::station, &F::SetStation)},
            {r.Choice(tr("类型:"), &F::area, &F::SetArea)},
            // The sub-address (a bit or element within the word) sits beside it.
            {r.Number(tr("地址:"), &F::address, &F::SetAddress), r.Beside(tr("子地址"), &F::subAddress, &F::SetSubAddress)},
            {r.Number(tr("寄存器个数:"), &F::regCount, &F::SetRegCount)},
            {r.Choice(tr("子类型:"), &F::subType, &F::SetSubType)},
        }}},
      {{QString(),
        {
            {r.Check(tr("设  定"), &F::settable, &F::SetSettable), r.Check(tr("加  密"), &F::password, &F::SetPassword)},
            {r.Note(&F::readOnlyNote)},
            {r.Check(tr("上下限"), &F::limitsOn, &F::SetLimitsOn)},
            // Its own captioned row: a screen reader names a combo box by its label.
            {r.Choice(tr("数据类型:"), &F::dataMode, &F::SetDataMode)},
            {r.Number(tr("输入上限:"), &F::inputHigh, &F::SetInputHigh)},
            {r.Number(tr("输入下限:"), &F::inputLow, &F::SetInputLow)},
            {r.Number(tr("工程量上限:"), &F::engHigh, &F::SetEngHigh)},
            {r.Number(tr("工程量下限:"), &F::engLow, &F::SetEngLow)},
        }}},
  });
}

}  // namespace pv570
