// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/ScreenForm.h"

#include <algorithm>
#include <limits>

#include "core/forms/PanelText.h"

namespace pv570 {
namespace {

// The largest value a uint16_t holds, so clamping to it makes the uint16_t casts in SetUpScreen
// and SetDownScreen exact.
constexpr int64_t kLastScreen = 65535;

NumField ScreenField(uint16_t value) { return {value, 0, kLastScreen}; }

}  // namespace

// Only the id and the three editable fields are copied; later changes reach fields_ and never the
// CMainView passed in.
ScreenForm::ScreenForm(const CMainView& screen)
    : screen_(screen.id), fields_{screen.description, screen.upScreen, screen.downScreen} {}

TextField ScreenForm::description() const {
  TextField field;
  field.text = fields_.description;
  return field;
}

NumField ScreenForm::upScreen() const { return ScreenField(fields_.upScreen); }
NumField ScreenForm::downScreen() const { return ScreenField(fields_.downScreen); }

Status ScreenForm::SetDescription(std::string_view utf8) {
  // A description has no length limit of its own.
  auto gbk = PanelTextFromUtf8(utf8, std::numeric_limits<size_t>::max());
  // The move below runs only on success, so a refused description leaves the previous one in
  // place.
  if (!gbk) return Error{gbk.error()};
  fields_.description = std::move(*gbk);
  return {};
}

// Clamping before the cast keeps values from wrapping: -5 becomes 0 and 70000 becomes 65535.
void ScreenForm::SetUpScreen(int64_t screen) { fields_.upScreen = uint16_t(std::clamp<int64_t>(screen, 0, kLastScreen)); }
void ScreenForm::SetDownScreen(int64_t screen) {
  fields_.downScreen = uint16_t(std::clamp<int64_t>(screen, 0, kLastScreen));
}

}  // namespace pv570
