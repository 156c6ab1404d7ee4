// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register page ("寄存器属性"): position and look, digits and decimals,
// sign and mode, the PLC address, "设  定"/"加  密", and the input and
// engineering limits, as the RegisterForm answers them.

#include "app/pages/ComponentPage.h"
#include "core/forms/RegisterForm.h"

namespace pv570 {

class RegisterPage final : public FormPage<RegisterForm, CRegister> {
  Q_OBJECT

 public:
  RegisterPage(EditorDocument& document, QWidget* parent);
};

}  // namespace pv570
