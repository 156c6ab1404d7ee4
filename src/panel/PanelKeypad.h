// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel's 20 keys as buttons, laid out as on the panel's front: the
// navigation block (ESC, SET, the arrows, ALM, ENT) beside the number block
// (digits, +/-, CLR). The buttons take no focus, so a click leaves the
// keyboard with the LCD and the keys typed there keep working.

#include <QWidget>
#include <array>
#include <optional>

#include "core/simulator/VirtualPanel.h"

class QAbstractButton;
class QKeyEvent;

namespace pv570 {

// The legend printed on the key ("ESC", "←", "7", "+/-").
QString KeyLegend(PanelKey key);
// The panel key a key of the PC keyboard stands for: the arrows, Esc,
// Enter, the digits, S for SET, A for ALM, +/- for +/-, Backspace and
// Delete for CLR. nullopt for any other key or with Ctrl or Alt held.
std::optional<PanelKey> KeyForKeyboard(const QKeyEvent& event);

class PanelKeypad final : public QWidget {
  Q_OBJECT

 public:
  explicit PanelKeypad(QWidget* parent = nullptr);

  QAbstractButton* button(PanelKey key) const { return buttons_[size_t(key)]; }
  // The keys answer only while there is an image to run.
  void SetKeysEnabled(bool enabled);

 signals:
  // A button went down and came up again (a momentary key holds its coil
  // on in between).
  void keyPressed(pv570::PanelKey key);
  void keyReleased(pv570::PanelKey key);

 private:
  std::array<QAbstractButton*, kPanelKeyCount> buttons_{};
};

}  // namespace pv570
