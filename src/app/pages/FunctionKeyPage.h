// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function key's page ("功能键属性"): position, look, the key, and what
// it does. The action's sub-page sits below the action buttons: the screen
// jump's ("画面") or the coil/register one ("线圈"), as the FunctionKeyForm
// answers.

#include "app/pages/ComponentPage.h"
#include "core/forms/FunctionKeyForm.h"

namespace pv570 {

class FunctionKeyPage final : public FormPage<FunctionKeyForm, CFunction> {
  Q_OBJECT

 public:
  FunctionKeyPage(EditorDocument& document, QWidget* parent);

  QGroupBox* jumpPage() const;
  QGroupBox* coilPage() const;
};

}  // namespace pv570
