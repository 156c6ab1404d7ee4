// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/CNumSpinCtrl.h"

namespace pv570 {

void CNumSpinCtrl::SetValue(uint32_t value) {
  // With no buddy only the arrows' position changes here, because this class holds no value of its
  // own.
  position_ = kRestPosition;
  if (buddy_) buddy_->SetValue(value);
}

void CNumSpinCtrl::SetRange(double minimum, double maximum) {
  if (buddy_) buddy_->SetRange(minimum, maximum);
}

void CNumSpinCtrl::SetStep(uint8_t step) {
  if (buddy_) buddy_->SetStep(step);
}

void CNumSpinCtrl::SetHexMode(bool on, uint8_t protocolCode) {
  if (buddy_) buddy_->SetHexMode(on, protocolCode);
}

void CNumSpinCtrl::SetOctalMode(bool on) {
  if (buddy_) buddy_->SetOctalMode(on);
}

void CNumSpinCtrl::Unbind() {
  if (buddy_) buddy_->Unbind();
}

void CNumSpinCtrl::Show(bool shown) {
  // The flag is kept even without a buddy, so shown() reports the last request either way.
  shown_ = shown;
  if (buddy_) buddy_->SetShown(shown);
}

void CNumSpinCtrl::Clicked(int reported) {
  position_ = kRestPosition;
  // A report of 1 from the down arrow becomes Step(-1) on the box. The position is reset first, as
  // in SetValue.
  if (buddy_) buddy_->Step(-reported);
}

}  // namespace pv570
