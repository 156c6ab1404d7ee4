// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the numeric edit box every page and dialog uses: the text it
// accepts, the base it shows, the range it keeps and what it writes into the
// variable it is bound to. A widget forwards its text, its key presses and
// its arrow clicks here and shows what comes back, so every front end keeps
// the same rules (including their oddities: an out-of-range text reads as 0,
// and typing into it first shows 0 limited to the range).
//
// Values are 32-bit: the bits of a signed value in signed mode, an unsigned
// value otherwise. The limits are doubles, as they are compared.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace pv570 {

// What Validate() says about the current text.
enum NumValidity : int {
  kNumValid = 0,       // a number within the range
  kNumOutOfRange = 1,  // a number, but outside the range
  kNumEmpty = 2,
  kNumNotANumber = 3,  // not a number in the current base
  kNumLoneMinus = 4,   // "-" alone in signed mode (unsigned mode: 3)
};

class CNumEdit {
 public:
  // A new box takes -65535..65535, steps by 1, shows decimal, unsigned.
  CNumEdit() = default;
  CNumEdit(const CNumEdit&) = delete;
  CNumEdit& operator=(const CNumEdit&) = delete;

  // A minimum not below the maximum disables the box and shows the maximum;
  // otherwise the box is enabled and its value is brought into the range.
  void SetRange(double minimum, double maximum);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  bool enabled() const { return enabled_; }

  void SetStep(uint8_t step) { step_ = step; }
  uint8_t step() const { return step_; }

  // Hex mode clears octal mode, except under protocol 7, whose octal
  // addresses keep their base while the station box switches to hex.
  void SetHexMode(bool on, uint8_t protocolCode);
  void SetOctalMode(bool on) { octalMode_ = on; }
  void SetSignedMode(bool on) { signedMode_ = on; }
  bool hexMode() const { return hexMode_; }
  bool octalMode() const { return octalMode_; }
  bool signedMode() const { return signedMode_; }

  NumValidity Validate() const;
  // The number the text shows; 0 unless Validate() is kNumValid.
  uint32_t GetValue() const;
  // Shows the value (limited to the range, except in hex mode) and writes
  // GetValue() into the bound variable.
  void SetValue(uint32_t value);
  // Adds delta x step (delta +1 is the up arrow) and sets the result, kept
  // within the range. In unsigned mode a sum that wrapped below zero gives
  // the minimum, not a huge number limited to the maximum.
  void Step(int delta);

  const std::string& text() const { return text_; }

  // The user typed a character into the box holding text(). Returns false
  // when the character is dropped (a space). When the current text is out
  // of range or not a number, the box first shows 0 limited to the range and
  // selectAll is set: the character then replaces the whole text.
  struct TypedChar {
    bool accept = true;
    bool selectAll = false;
  };
  TypedChar BeforeCharacter(char32_t ch);

  // Whether the box has room for `text`: no more digits (a leading sign not
  // counted) than the limit farthest from zero has in the current base. A
  // keystroke that would leave a text it has no room for is refused, so the
  // box never shows a number it could not keep (9999 holds four digits).
  bool Holds(const std::string& text) const;

  // The text was changed by the user (typing, deleting, pasting). With the
  // focus a valid, empty or "-" text writes its number into the bound
  // variable; an out-of-range or wrong text is to be selected (returns true).
  // Without the focus only the changed flag is cleared.
  bool TextChanged(std::string text, bool hasFocus);
  // Losing the focus clears the changed flag.
  void FocusLost() { changed_ = false; }
  bool IsChanged() const { return changed_; }
  void ClearChanged() { changed_ = false; }

  // Binding: every write goes into the variable with its width (a byte and a
  // 16-bit word keep the low bits).
  void BindByte(uint8_t* variable) { bound_ = variable; }
  void BindWord(uint16_t* variable) { bound_ = variable; }
  void BindInt(uint32_t* variable) { bound_ = variable; }
  void BindInt(int32_t* variable) { bound_ = variable; }
  void Unbind() { bound_ = std::monostate{}; }
  // -1 none, 1 byte, 2 16-bit, 3 32-bit.
  int bindKind() const;
  // Called with each value written, bound or not (a widget turns it into
  // its change signal).
  std::function<void(uint32_t)> onWrite;

  // Shown or hidden together with its arrows.
  void SetShown(bool shown) { shown_ = shown; }
  bool shown() const { return shown_; }

 private:
  void Write(uint32_t value);
  void ShowText(std::string text) { text_ = std::move(text); }

  std::string text_;
  bool changed_ = false;
  bool enabled_ = true;
  bool shown_ = true;
  double minimum_ = -65535.0;
  double maximum_ = 65535.0;
  bool hexMode_ = false;
  bool octalMode_ = false;
  uint8_t step_ = 1;
  bool signedMode_ = false;
  std::variant<std::monostate, uint8_t*, uint16_t*, uint32_t*, int32_t*> bound_;
};

}  // namespace pv570
