// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number being typed into a settable register on the panel's keypad. The
// register's point stays where its cells put it: digits come in from the
// right, as on a till, so 1 2 3 4 in a register with two decimals reads
// 12.34 and no key is needed for the point. In HEX/BCD registers each digit
// is one nibble (1 2 3 4 gives the word 0x1234) and there is no sign.
//
// Until the first digit, sign or CLR the entry shows the register's number
// as it stands; the first of them starts a new number (a sign first: a
// negative one), and CLR starts again from 0.

#include <cstdint>
#include <string>

#include "core/simulator/PanelImageReader.h"

namespace pv570 {

class PanelEntry {
 public:
  // `shown`: the number the register shows now (engineering data already scaled).
  PanelEntry(const PanelRegisterItem& reg, int64_t shown);

  // Takes a digit 0..9; false (and nothing changes) when the number would
  // no longer fit the register's cells.
  bool Digit(int digit);
  // Turns the sign over; a register without a sign, or a HEX/BCD one, ignores it.
  void ToggleSign();
  void Clear();

  bool touched() const { return touched_; }
  // The number the entry holds (the register's own until touched).
  int64_t number() const;
  // What the register's cells show while the entry runs.
  std::string Text() const;

 private:
  int cells_;
  int decimals_;
  bool signed_;
  bool decimal_;
  int64_t shown_;
  bool touched_ = false;
  bool negative_ = false;
  uint64_t magnitude_ = 0;
};

}  // namespace pv570
