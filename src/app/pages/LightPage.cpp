// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/LightPage.h"

namespace pv570 {

// The first list holds position, look and display; the second holds the coil address the light
// reads, with the sub-address beside the address.
LightPage::LightPage(EditorDocument& document, QWidget* parent) : FormPage(document, parent) {
  setTitle(tr("指示灯属性"));
  setAccessibleName(tr("指示灯属性"));
  using F = LightForm;
  const FormRows<F> r = rows();
  // X and Y come first because ShowPosition writes a drag's position into table fields 0 and 1.
  Build({
      {
          {tr("坐标"), {{r.Number(QStringLiteral("X:"), &F::X, &F::SetX), r.Number(QStringLiteral("Y:"), &F::Y, &F::SetY)}}},
          {tr("特性"), {{r.Check(tr("倍角"), &F::DoubleSize, &F::SetDoubleSize)}}},
          {tr("显示"), {{r.Choice(tr("种类:"), &F::Shape, &F::SetShape)}, {r.Choice(tr("逻辑:"), &F::Logic, &F::SetLogic)}}},
      },
      {
          {tr("线圈"),
           {
               {r.Number(tr("局号:"), &F::Station, &F::SetStation)},
               {r.Choice(tr("类型:"), &F::Area, &F::SetArea)},
               {r.Number(tr("地址:"), &F::Address, &F::SetAddress),
                r.Beside(tr("子地址"), &F::SubAddress, &F::SetSubAddress)},
               {r.Number(tr("偏移:"), &F::Offset, &F::SetOffset)},
               {r.Choice(tr("子类型:"), &F::SubType, &F::SetSubType)},
           }},
      },
  });
}

}  // namespace pv570
