// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicator light's page ("指示灯属性"): position, size, face and logic,
// and the coil it shows, as the LightForm answers them.

#include "app/pages/ComponentPage.h"
#include "core/forms/LightForm.h"

namespace pv570 {

class LightPage final : public FormPage<LightForm, CLight> {
  Q_OBJECT

 public:
  LightPage(EditorDocument& document, QWidget* parent);
};

}  // namespace pv570
