// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/TextForm.h"

#include <algorithm>

#include "core/forms/AddressRule.h"
#include "core/forms/PanelText.h"

namespace pv570 {

TextForm::TextForm(const CChars& component, const ProtocolProfile& profile) : c_(component), profile_(profile) {}

// Each unit of TextLength() takes 8 dots, or 16 at double size. For example, a length of 5 at
// double size gives 5 * 2 * 8 = 80 dots.
int TextForm::WidthDots() const { return c_.TextLength() * (c_.doubleSize + 1) * 8; }

// The range narrows as the text widens, so x() reflects the text and size as they stand at the
// moment of the call.
NumField TextForm::x() const { return PositionXField(c_.x, WidthDots()); }

// The text is 16 dots high, or 32 at double size.
NumField TextForm::y() const { return PositionYField(c_.y, 16 * (c_.doubleSize + 1)); }

TextField TextForm::text() const {
  TextField field;
  field.text = c_.text;
  field.byteLimit = CChars::kMaxTextBytes;
  return field;
}

void TextForm::SetX(int64_t value) {
  NumField field = x();
  // The bounds come from x() at the moment of the call, so they already account for the current
  // text and size.
  c_.x = int32_t(std::clamp(value, field.minimum, field.maximum));
}

void TextForm::SetY(int64_t value) {
  NumField field = y();
  c_.y = int32_t(std::clamp(value, field.minimum, field.maximum));
}

void TextForm::SetDoubleSize(bool on) {
  c_.doubleSize = on ? 1 : 0;
  // doubleSize is set before Refresh so that Refresh sees the new size.
  c_.Refresh();
}

void TextForm::SetInverse(bool on) { c_.inverse = on ? 1 : 0; }

Status TextForm::SetText(std::string_view utf8) {
  auto gbk = PanelTextFromUtf8(utf8, CChars::kMaxTextBytes);
  // The text is assigned and Refresh runs only on success, so a refused text leaves c_ exactly as
  // it was.
  if (!gbk) return Error{gbk.error()};
  c_.text = std::move(*gbk);
  c_.Refresh();
  return {};
}

}  // namespace pv570
