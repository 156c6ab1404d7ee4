// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dynamic text page ("动态文本属性") with its text grid: position,
// size, inverse, the PLC address (as on the register page), "有符号数",
// "模式:", "设定" and the 64 rows of value ("数值") and text ("内容").
//
// Rules, applied at once:
//  - HEX/BCD mode clears and disables "有符号数"; a change of mode shows
//    every row value in the new base (decimal "%d", hexadecimal "%x"),
//    clamped to 0..65535, and ends the edit of a cell.
//  - A change of sign or area clamps every row value into the value range
//    (8 bits per byte of the area, at most 16; half of it each side when
//    signed) and shows it again, with its sign when signed ("+5"): the
//    rows are where the project file keeps "有符号数" (CDynamic.h), so the
//    box is an edit of the rows that survives saving.
//  - A click on a text cell of a row without a value edits the value cell
//    instead, so that no text is entered before its value.
//  - An emptied value empties the row's text: a text never survives
//    without a value.
// Only rows in use (with a value) are reformatted: a text left in an unused
// row by a file stays unused rather than being sent with the value 0.
//
// The form keeps which cell is being edited; component() is the changed
// copy the page commits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "core/components/CDynamic.h"
#include "core/forms/FieldState.h"
#include "core/forms/WordAddressFields.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class DynamicTextForm {
 public:
  static constexpr int kValueColumn = 0;
  static constexpr int kTextColumn = 1;
  static constexpr int kModeHexBcd = 0;
  static constexpr int kModeDecimal = 1;
  static constexpr size_t kMaxTextBytes = 24;

  struct Cell {
    int row = 0;  // 0 .. 63 (the grid's rows 1 .. 64)
    int column = kValueColumn;
    bool operator==(const Cell&) const = default;
  };
  struct ValueRange {
    int64_t minimum = 0;
    int64_t maximum = 0;
    bool operator==(const ValueRange&) const = default;
  };

  DynamicTextForm(const CDynamic& component, const ProtocolProfile& profile);

  NumField x() const;
  NumField y() const;
  CheckField doubleSize() const { return {c_.doubleSize != 0}; }
  CheckField inverse() const { return {c_.inverse != 0}; }
  NumField station() const { return Address().station(); }
  ChoiceField area() const { return Address().area(); }
  NumField address() const { return Address().address(); }
  NumField subAddress() const { return Address().subAddress(); }
  ChoiceField subType() const { return Address().subType(); }
  CheckField signedNumber() const { return {c_.signedFlag != 0, c_.decimalMode != 0}; }
  ChoiceField mode() const;
  CheckField settable() const { return {c_.settable != 0}; }

  // The values a row may take for the area and sign.
  ValueRange valueRange() const;
  static ValueRange ValueRangeFor(const ProtocolProfile& profile, int areaIndex, bool isSigned);

  // The grid: 64 rows; a cell's text as shown (UTF-8).
  int rowCount() const { return int(CDynamic::kRows); }
  std::string CellText(int row, int column) const;

  // A click on a cell: the cell that is edited (see the rules) becomes the
  // edited cell.
  Cell BeginEdit(int row, int column);
  std::optional<Cell> editing() const { return editing_; }
  void EndEdit() { editing_.reset(); }
  // What the edit over a cell shows: the value edit takes the value range
  // in the row's base; the text edit the text and its 24-byte limit.
  NumField ValueEdit(int row) const;
  TextField TextEdit(int row) const;

  // Stores the value edit of a row: nullopt when the edit is empty, which
  // takes the row out of use and empties its text. A value is brought into
  // the value range.
  void StoreValue(int row, std::optional<int64_t> value);
  // Stores the text edit of a row (UTF-8 as typed). A character the panel
  // cannot show, a text over 24 bytes, or a row without a value is refused
  // with nothing changed (the message is empty for the last).
  Status StoreText(int row, std::string_view utf8);

  void SetX(int64_t x);
  void SetY(int64_t y);
  void SetDoubleSize(bool on);
  void SetInverse(bool on);
  void SetStation(int64_t station);
  void SetArea(int index);
  void SetAddress(int64_t address);
  void SetSubAddress(int64_t subAddress);
  void SetSubType(int index);
  void SetSigned(bool on);
  void SetMode(int mode);
  void SetSettable(bool on);

  const CDynamic& component() const { return c_; }

  // The row values clamped into [minimum, maximum] and written again in
  // the mode's base (1 decimal, 0 hexadecimal) with the component's sign;
  // rows not in use are left alone.
  static void ReformatValues(CDynamic& c, int mode, int64_t maximum, int64_t minimum);
  // A value as the grid shows it in a mode: decimal "%d", or "%+d" when
  // signed; hexadecimal "%x".
  static std::string FormatValue(int32_t value, int mode, bool isSigned);

 private:
  WordAddressFields Address();
  const WordAddressFields Address() const { return const_cast<DynamicTextForm*>(this)->Address(); }
  bool ValidRow(int row) const { return row >= 0 && size_t(row) < c_.RowCount(); }
  void ReformatToRange();
  int WidthDots() const;

  CDynamic c_;
  ProtocolProfile profile_;
  std::optional<Cell> editing_;
};

}  // namespace pv570
