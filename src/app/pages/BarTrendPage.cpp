// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/BarTrendPage.h"

namespace pv570 {

// Build gets three lists of titled groups. Each row in a group holds one field, or two where
// Beside puts the sub-address next to the address.
BarTrendPage::BarTrendPage(EditorDocument& document, QWidget* parent) : FormPage(document, parent) {
  setTitle(tr("属性"));
  setAccessibleName(tr("属性"));
  using F = BarTrendForm;
  // rows() makes fields bound to BarTrendForm's getter and setter pairs.
  const FormRows<F> r = rows();
  // The scale rows are kept in variables so captionAbove can be set before they are moved into the
  // layout.
  FieldRow fullScale = r.Number(tr("满额度值:"), &F::FullScale, &F::SetFullScale);
  FieldRow zeroScale = r.Number(tr("零额度值:"), &F::ZeroScale, &F::SetZeroScale);
  // A scale may take all 32 bits: the box takes the column's width.
  fullScale.captionAbove = true;
  zeroScale.captionAbove = true;
  // `unit` is the text shown after the box, here for the point count and the interval in seconds.
  FieldRow points = r.Number(tr("数据采集:"), &F::Points, &F::SetPoints);
  points.unit = tr("点");
  FieldRow interval = r.Number(tr("采样间隔:"), &F::Interval, &F::SetInterval);
  interval.unit = tr("秒");
  Build({
      {
          {tr("坐标"), {{r.Number(QStringLiteral("X:"), &F::X, &F::SetX)}, {r.Number(QStringLiteral("Y:"), &F::Y, &F::SetY)}}},
          {tr("尺寸"), {{r.Number(tr("宽:"), &F::Width, &F::SetWidth)}, {r.Number(tr("高:"), &F::Height, &F::SetHeight)}}},
      },
      {
          {tr("寄存器"),
           {
               {r.Number(tr("局号:"), &F::Station, &F::SetStation)},
               {r.Choice(tr("类型:"), &F::Area, &F::SetArea)},
               {r.Number(tr("地址:"), &F::Address, &F::SetAddress),
                r.Beside(tr("子地址"), &F::SubAddress, &F::SetSubAddress)},
               {r.Number(tr("寄存器个数:"), &F::RegCount, &F::SetRegCount)},
               {r.Choice(tr("子类型:"), &F::SubType, &F::SetSubType)},
               {r.Radios(tr("模式:"), {QStringLiteral("HEX/BCD"), tr("十进制")}, &F::Mode, &F::SetMode)},
               {r.Check(tr("有符号数"), &F::Signed, &F::SetSigned)},
           }},
      },
      {
          {tr("显示"),
           {
               {std::move(fullScale)},
               {std::move(zeroScale)},
               {r.Choice(tr("方向:"), &F::Direction, &F::SetDirection)},
               {std::move(points)},
               {std::move(interval)},
           }},
      },
  });
}

// Each time the page is shown, it replaces the generic title set in the constructor with the
// form's own UTF-8 title.
void BarTrendPage::Shown() {
  // The same page is the bar's or the trend's.
  const QString title = QString::fromUtf8(form_->Title());
  setTitle(title);
  setAccessibleName(title);
}

}  // namespace pv570
