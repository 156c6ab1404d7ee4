// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The up-down arrows beside a numeric edit box. They keep no value of their
// own: every operation goes to the buddy box, and without one does nothing
// (GetValue() gives 0). The arrows' own position is put back to the middle
// before each value is set, so they never run against an end of their
// range and stop reporting clicks.

#include <cstdint>

#include "core/forms/CNumEdit.h"

namespace pv570 {

class CNumSpinCtrl {
 public:
  static constexpr int kRestPosition = 500;

  void SetBuddy(CNumEdit* buddy) { buddy_ = buddy; }
  CNumEdit* GetBuddy() const { return buddy_; }
  int position() const { return position_; }

  void SetValue(uint32_t value);
  uint32_t GetValue() const { return buddy_ ? buddy_->GetValue() : 0; }
  void SetRange(double minimum, double maximum);
  void SetStep(uint8_t step);
  void SetHexMode(bool on, uint8_t protocolCode);
  void SetOctalMode(bool on);
  bool IsChanged() const { return buddy_ && buddy_->IsChanged(); }
  void Unbind();
  // Shows or hides the arrows and the box together.
  void Show(bool shown);
  bool shown() const { return shown_; }

  // An arrow was clicked: `reported` is the change the arrows report (-1 for
  // the up arrow), so the box steps by its negation and the up arrow adds.
  void Clicked(int reported);

 private:
  CNumEdit* buddy_ = nullptr;
  int position_ = kRestPosition;
  bool shown_ = true;
};

}  // namespace pv570
