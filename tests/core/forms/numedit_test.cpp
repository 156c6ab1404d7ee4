// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/forms/CNumEdit.h"
#include "core/forms/CNumSpinCtrl.h"

namespace pv570::test {
namespace {

// These are the mode flags for one case. Configure sets octal after hex because SetHexMode(true,
// ...) clears octal mode, as the last test shows. The range is set last so it is applied under the
// final mode.
struct Mode {
  bool hex = false;
  bool octal = false;
  bool isSigned = false;
};

void Configure(CNumEdit& e, Mode m, double lo, double hi) {
  e.SetSignedMode(m.isSigned);
  e.SetHexMode(m.hex, 0);
  e.SetOctalMode(m.octal);
  e.SetRange(lo, hi);
}

constexpr Mode kDec{};
constexpr Mode kHex{true, false, false};
constexpr Mode kOct{false, true, false};
constexpr Mode kSigned{false, false, true};

// A new box has limits of -65535 and 65535, a step of 1, bind kind -1 (nothing bound), and is
// enabled.
TEST(NumEdit, NewBoxTakesPlusMinus65535AndStepsByOne) {
  CNumEdit e;
  EXPECT_EQ(e.minimum(), -65535.0);
  EXPECT_EQ(e.maximum(), 65535.0);
  EXPECT_EQ(e.step(), 1);
  EXPECT_EQ(e.bindKind(), -1);
  EXPECT_TRUE(e.enabled());
  e.SetValue(7);
  e.Step(+1);
  EXPECT_EQ(e.text(), "8");
}

// Validate returns a code, and GetValue returns the 32-bit reading, which is 0 for any invalid
// case. A lone minus is kNumLoneMinus only in signed mode; in unsigned mode "-5" wraps and so is
// out of range. Hex rejects a minus, and "123456789" is nine hex digits, past 32 bits. In octal,
// "18" passes the range check as decimal 18 and then fails on the digit 8, while "189" fails the
// range first.
TEST(NumEdit, ValidateAndReadEveryBase) {
  struct Case {
    const char* text;
    Mode mode;
    double lo, hi;
    NumValidity code;
    uint32_t value;
  } cases[] = {
      {"", kDec, 0, 100, kNumEmpty, 0},
      {"-", kDec, 0, 100, kNumNotANumber, 0},
      {"-", kSigned, -10, 10, kNumLoneMinus, 0},
      {"42", kDec, 0, 100, kNumValid, 42},
      {"100", kDec, 0, 100, kNumValid, 100},
      {"101", kDec, 0, 100, kNumOutOfRange, 0},
      {"12a", kDec, 0, 100, kNumNotANumber, 0},
      {"1 2", kDec, 0, 100, kNumNotANumber, 0},
      {"+7", kDec, 0, 100, kNumValid, 7},
      // Minus five in unsigned mode is 4294967291: out of range, not 0.
      {"-5", kDec, -10, 10, kNumOutOfRange, 0},
      {"-5", kSigned, -10, 10, kNumValid, static_cast<uint32_t>(-5)},
      {"-11", kSigned, -10, 10, kNumOutOfRange, 0},
      {"4294967295", kDec, 0, 4294967295.0, kNumValid, 4294967295u},
      {"4294967296", kDec, 0, 4294967295.0, kNumOutOfRange, 0},
      {"99999999999999999999", kSigned, -10, 10, kNumOutOfRange, 0},
      {"1f", kHex, 0, 255, kNumValid, 31},
      {"1F", kHex, 0, 255, kNumValid, 31},
      {"1G", kHex, 0, 255, kNumNotANumber, 0},
      {"100", kHex, 0, 255, kNumOutOfRange, 0},
      {"-1", kHex, 0, 255, kNumNotANumber, 0},
      {"123456789", kHex, 0, 4294967295.0, kNumOutOfRange, 0},
      {"17", kOct, 0, 100, kNumValid, 15},
      // The limits apply to the octal digits read as decimal, and are
      // checked before the digits are.
      {"777", kOct, 0, 9999, kNumValid, 511},
      {"18", kOct, 0, 100, kNumNotANumber, 0},
      {"189", kOct, 0, 100, kNumOutOfRange, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    CNumEdit e;
    Configure(e, c.mode, c.lo, c.hi);
    e.TextChanged(c.text, false);
    EXPECT_EQ(e.Validate(), c.code);
    EXPECT_EQ(e.GetValue(), c.value);
  }
}

// SetValue clamps in decimal and signed modes, so 500 shows as 100 and 0xFFFFFFFF unsigned shows
// as 100. Hex skips the check, so 0xABCD shows over a limit of 100. Unsigned octal shows 500 as
// 764. Signed octal clamps 500 to 100 first and shows 144.
TEST(NumEdit, SetValueShowsTheValueInItsBaseWithinTheRange) {
  struct Case {
    const char* name;
    Mode mode;
    double lo, hi;
    uint32_t value;
    const char* text;
  } cases[] = {
      {"decimal", kDec, 0, 100, 42, "42"},
      {"above the maximum", kDec, 0, 100, 500, "100"},
      {"below the minimum", kDec, 10, 20, 3, "10"},
      {"unsigned all ones", kDec, 0, 100, 0xFFFFFFFF, "100"},
      {"signed negative", kSigned, -50, 50, static_cast<uint32_t>(-7), "-7"},
      {"signed below", kSigned, -50, 50, static_cast<uint32_t>(-70), "-50"},
      {"hex has no range check", kHex, 0, 100, 0xABCD, "ABCD"},
      {"octal", kOct, 0, 9999, 8, "10"},
      {"signed octal is limited first", {false, true, true}, 0, 100, 500, "144"},
      {"unsigned octal shows the value given", kOct, 0, 100, 500, "764"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CNumEdit e;
    Configure(e, c.mode, c.lo, c.hi);
    e.SetValue(c.value);
    EXPECT_EQ(e.text(), c.text);
  }
}

// An empty or reversed range disables the box and pulls the value to the upper bound: 50 becomes
// 5, then 3 for the range 9 to 3. A proper range re-enables it. A value outside is moved to the
// nearer limit, and a value inside is left as it is.
TEST(NumEdit, SetRangeDisablesAnEmptyRangeAndPullsTheValueIn) {
  CNumEdit e;
  e.SetValue(50);
  e.SetRange(5, 5);
  EXPECT_FALSE(e.enabled());
  EXPECT_EQ(e.text(), "5");
  e.SetRange(9, 3);
  EXPECT_FALSE(e.enabled());
  EXPECT_EQ(e.text(), "3");

  e.SetRange(10, 20);
  EXPECT_TRUE(e.enabled());
  EXPECT_EQ(e.text(), "10");
  e.SetValue(15);
  e.SetRange(0, 12);
  EXPECT_EQ(e.text(), "12");
  e.SetRange(0, 100);
  EXPECT_EQ(e.text(), "12");  // already inside: untouched
}

// Step moves the value by delta times the step, then clamps. An unsigned sum that wraps below zero
// gives the minimum, not the maximum: 0 - 1 gives 0, and 4 - 5 gives 3. Signed values cross zero
// normally (1 - 3 = -2). Hex FF + 1 is clamped to FF. Text that does not parse steps from 0.
TEST(NumEdit, Stepping) {
  struct Case {
    const char* name;
    Mode mode;
    double lo, hi;
    uint8_t step;
    const char* start;
    int delta;
    const char* text;
  } cases[] = {
      {"up", kDec, 0, 100, 1, "5", +1, "6"},
      {"down by the step", kDec, 0, 100, 10, "35", -1, "25"},
      {"unsigned wrapped sum gives the minimum", kDec, 0, 100, 1, "0", -1, "0"},
      {"unsigned wrap with a raised minimum", kDec, 3, 100, 5, "4", -1, "3"},
      {"unsigned above the maximum", kDec, 0, 100, 10, "95", +1, "100"},
      {"unsigned below a raised minimum", kDec, 10, 100, 5, "12", -1, "10"},
      {"signed crosses zero", kSigned, -10, 10, 3, "1", -1, "-2"},
      {"signed below the minimum", kSigned, -10, 10, 3, "-9", -1, "-10"},
      {"signed above the maximum", kSigned, -10, 10, 3, "9", +1, "10"},
      {"hex", kHex, 0, 255, 1, "FF", -1, "FE"},
      {"hex keeps the range when stepping", kHex, 0, 255, 1, "FF", +1, "FF"},
      {"an invalid text steps from 0", kDec, 0, 100, 1, "abc", +1, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CNumEdit e;
    Configure(e, c.mode, c.lo, c.hi);
    e.SetStep(c.step);
    e.TextChanged(c.start, false);
    e.Step(c.delta);
    EXPECT_EQ(e.text(), c.text);
  }
}

// Before a buddy is set, the spin reads 0 and ignores clicks. Clicked(-1) is the up arrow and adds
// the step: 50 becomes 55, and two down clicks give 45. After clicks the position sits at
// kRestPosition, and Show(false) hides the buddy too.
TEST(NumEdit, SpinArrowsStepTheBuddyAndRestInTheMiddle) {
  CNumEdit e;
  CNumSpinCtrl spin;
  EXPECT_EQ(spin.GetValue(), 0u);
  spin.Clicked(-1);  // no buddy: nothing happens
  spin.SetBuddy(&e);
  spin.SetRange(0, 100);
  spin.SetStep(5);
  spin.SetValue(50);
  spin.Clicked(-1);  // up arrow
  EXPECT_EQ(spin.GetValue(), 55u);
  spin.Clicked(+1);
  spin.Clicked(+1);
  EXPECT_EQ(spin.GetValue(), 45u);
  EXPECT_EQ(spin.position(), CNumSpinCtrl::kRestPosition);
  spin.Show(false);
  EXPECT_FALSE(e.shown());
}

// When the text is out of range (25 with limits 10 to 20) or does not parse ("1x"), the next typed
// character replaces it with the minimum 10 and asks for select-all. A valid text is kept, and a
// space is refused.
TEST(NumEdit, TypingIntoAWrongTextStartsAfreshFromTheRange) {
  CNumEdit e;
  e.SetRange(10, 20);
  e.TextChanged("25", true);
  const CNumEdit::TypedChar typed = e.BeforeCharacter(U'3');
  EXPECT_TRUE(typed.accept);
  EXPECT_TRUE(typed.selectAll);
  EXPECT_EQ(e.text(), "10");

  e.TextChanged("1x", true);
  EXPECT_TRUE(e.BeforeCharacter(U'4').selectAll);
  EXPECT_EQ(e.text(), "10");

  e.TextChanged("15", true);
  EXPECT_FALSE(e.BeforeCharacter(U'4').selectAll);
  EXPECT_EQ(e.text(), "15");
  EXPECT_FALSE(e.BeforeCharacter(U' ').accept);
}

// Holds refuses text with more digits than the limit has in the current base, not counting a sign.
// For example, 9999 allows four decimal digits, and 99999 fits 65535's five digits even though it
// is out of range. Signed hex with a minimum of -100 allows the eight digits of FFFFFF9C.
TEST(NumEdit, HoldsNoMoreDigitsThanTheRangeHasInItsBase) {
  const struct {
    const char* text;
    Mode mode;
    double lo, hi;
    bool holds;
  } cases[] = {
      {"1234", kDec, 0, 9999, true},
      {"12345", kDec, 0, 9999, false},
      {"99999", kDec, 0, 65535, true},  // as long as the limit: out of range, not too long
      {"-1234", kSigned, -9999, 99, true},
      {"-12345", kSigned, -9999, 99, false},
      {"+123", kDec, 0, 999, true},
      {"FFFF", kHex, 0, 0xFFFF, true},
      {"10000", kHex, 0, 0xFFFF, false},
      {"FFFFFF9C", Mode{true, false, true}, -100, 100, true},
      {"7777", kOct, 0, 7777, true},
      {"17777", kOct, 0, 7777, false},
  };
  for (const auto& c : cases) {
    CNumEdit e;
    Configure(e, c.mode, c.lo, c.hi);
    EXPECT_EQ(e.Holds(c.text), c.holds) << c.text;
  }
}

// Each write is truncated to the bound variable's width: 0x1234 into a byte gives 0x34, and
// 0x11234 into a word gives 0x1234 (the 0 to 100000 range lets 70196 through). A signed int takes
// -99999 from typed text while the box has the focus.
TEST(NumEdit, ChangesWriteIntoTheBoundVariableWithItsWidth) {
  CNumEdit e;
  e.SetRange(0, 100000);
  uint8_t byte = 0xEE;
  e.BindByte(&byte);
  EXPECT_EQ(e.bindKind(), 1);
  e.SetValue(0x1234);
  EXPECT_EQ(byte, 0x34);

  uint16_t word = 0;
  e.BindWord(&word);
  EXPECT_EQ(e.bindKind(), 2);
  e.SetValue(0x11234);
  EXPECT_EQ(word, 0x1234);

  int32_t wide = 0;
  e.SetSignedMode(true);
  e.SetRange(-100000, 100000);
  e.BindInt(&wide);
  EXPECT_EQ(e.bindKind(), 3);
  e.TextChanged("-99999", true);
  EXPECT_EQ(wide, -99999);
  EXPECT_TRUE(e.IsChanged());

  // An empty text and a lone minus write 0; a wrong text writes nothing.
  e.TextChanged("", true);
  EXPECT_EQ(wide, 0);
  e.TextChanged("77", true);
  // This text does not parse, so the bound value keeps the 77 from the previous text.
  EXPECT_TRUE(e.TextChanged("7z", true));
  EXPECT_EQ(wide, 77);
  e.TextChanged("-", true);
  EXPECT_EQ(wide, 0);

  // Without the focus a change only clears the flag.
  e.TextChanged("55", false);
  EXPECT_FALSE(e.IsChanged());
  EXPECT_EQ(wide, 0);

  // After Unbind, SetValue writes nothing to the old variable and the bind kind returns to -1.
  e.Unbind();
  e.SetValue(5);
  EXPECT_EQ(wide, 0);
  EXPECT_EQ(e.bindKind(), -1);
}

// SetHexMode(true, code) clears octal mode for codes 0, 1, 6, 8 and 44. With code 7 and hex off,
// octal mode stays set.
TEST(NumEdit, HexModeClearsOctalModeExceptUnderProtocol7) {
  for (int code : {0, 1, 6, 8, 44}) {
    CNumEdit e;
    e.SetOctalMode(true);
    e.SetHexMode(true, static_cast<uint8_t>(code));
    EXPECT_FALSE(e.octalMode()) << int(code);
  }
  CNumEdit e;
  e.SetOctalMode(true);
  e.SetHexMode(false, 7);
  EXPECT_TRUE(e.octalMode());
}

}  // namespace
}  // namespace pv570::test
