// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page shared by the bar graph and the trend graph ("棒状图属性" /
// "趋势图属性"): position and size, the register read, its mode and sign,
// the scale, and the bar's direction or the trend's sampling, as the
// BarTrendForm answers them.

#include "app/pages/ComponentPage.h"
#include "core/forms/BarTrendForm.h"

namespace pv570 {

class BarTrendPage final : public FormPage<BarTrendForm, CBarTide> {
  Q_OBJECT

 public:
  BarTrendPage(EditorDocument& document, QWidget* parent);

 protected:
  void Shown() override;
};

}  // namespace pv570
