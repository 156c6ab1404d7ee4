// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelKeypad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace pv570 {
namespace {

// Where one button goes: its panel key, the legend on it, the PC key its tooltip names, and its
// row and column in its block's grid.
struct KeyLook {
  PanelKey key;
  const char* legend;
  const char* keyboard;  // the PC key named in the tooltip
  int row;
  int column;
};

// Navigation block: ESC and SET over an inverted T of arrows, ALM and ENT
// at its lower corners.
constexpr KeyLook kNavigation[] = {
    {PanelKey::Esc, "ESC", "Esc", 0, 0},     {PanelKey::Up, "↑", "↑", 0, 1},
    {PanelKey::Set, "SET", "S", 0, 2},       {PanelKey::Left, "←", "←", 1, 0},
    {PanelKey::Down, "↓", "↓", 1, 1},        {PanelKey::Right, "→", "→", 1, 2},
    {PanelKey::Alarm, "ALM", "A", 2, 0},     {PanelKey::Enter, "ENT", "Enter", 2, 2},
};
// Number block, a calculator's order.
constexpr KeyLook kNumbers[] = {
    {PanelKey::Digit7, "7", "7", 0, 0},      {PanelKey::Digit8, "8", "8", 0, 1},
    {PanelKey::Digit9, "9", "9", 0, 2},      {PanelKey::Digit4, "4", "4", 1, 0},
    {PanelKey::Digit5, "5", "5", 1, 1},      {PanelKey::Digit6, "6", "6", 1, 2},
    {PanelKey::Digit1, "1", "1", 2, 0},      {PanelKey::Digit2, "2", "2", 2, 1},
    {PanelKey::Digit3, "3", "3", 2, 2},      {PanelKey::PlusMinus, "+/-", "+ -", 3, 0},
    {PanelKey::Digit0, "0", "0", 3, 1},      {PanelKey::Clear, "CLR", "Backspace", 3, 2},
};

// Indexed by the key's number, so the entries follow the order of PanelKey's values.
constexpr const char* kLegends[kPanelKeyCount] = {"ESC", "←", "→", "↓", "↑", "SET", "ENT", "ALM", "0", "1",
                                                  "2",   "3", "4", "5", "6", "7",   "8",   "9",   "+/-", "CLR"};

// Dark function keys, light number keys and a red alarm key, as moulded
// membrane keypads usually are.
const char* const kKeyStyle = R"(
QToolButton {
  border-radius: 6px;
  font-weight: bold; font-size: 13px;
  border: 1px solid #0f1113; color: #f2f2f2;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4f57, stop:1 #30343a);
}
QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a606a, stop:1 #3a3f46); }
QToolButton:pressed { background: #24272c; padding-top: 2px; }
QToolButton:disabled { color: #7a7f86; }
QToolButton[keyKind="number"] {
  color: #1b1d20; border: 1px solid #7d828a;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f5f6, stop:1 #d5d8dc);
}
QToolButton[keyKind="number"]:hover { background: #ffffff; }
QToolButton[keyKind="number"]:pressed { background: #bfc3c8; padding-top: 2px; }
QToolButton[keyKind="alarm"] {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c8463d, stop:1 #9b2d26);
}
QToolButton[keyKind="alarm"]:pressed { background: #7f241e; }
)";

}  // namespace

// Looks the legend up by the key's number in kLegends, independently of the layout tables.
QString KeyLegend(PanelKey key) { return QString::fromUtf8(kLegends[int(key)]); }

std::optional<PanelKey> KeyForKeyboard(const QKeyEvent& event) {
  // Ctrl, Alt or Meta marks a shortcut, not a panel key. Shift is not tested, so a plus typed with
  // Shift still counts.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const int k = event.key();
  // The key is found by its offset from Digit0, so Digit0 to Digit9 must be consecutive in
  // PanelKey: Key_5 gives Digit0 + 5.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return PanelKey(int(PanelKey::Digit0) + (k - Qt::Key_0));
  switch (k) {
    case Qt::Key_Escape: return PanelKey::Esc;
    case Qt::Key_Left: return PanelKey::Left;
    case Qt::Key_Right: return PanelKey::Right;
    case Qt::Key_Down: return PanelKey::Down;
    case Qt::Key_Up: return PanelKey::Up;
    // Both the main Return key and the number pad's Enter give ENT.
    case Qt::Key_Return:
    case Qt::Key_Enter: return PanelKey::Enter;
    // Qt reports the same key code for s and S, so either case gives SET.
    case Qt::Key_S: return PanelKey::Set;
    case Qt::Key_A: return PanelKey::Alarm;
    // Plus and minus both give the one sign key.
    case Qt::Key_Plus:
    case Qt::Key_Minus: return PanelKey::PlusMinus;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return PanelKey::Clear;
    default: return std::nullopt;
  }
}

// The style sheet is set on the keypad, so it reaches every button made as its child.
PanelKeypad::PanelKeypad(QWidget* parent) : QWidget(parent) {
  setStyleSheet(QString::fromUtf8(kKeyStyle));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  // The 36-pixel gap keeps the two blocks apart; the stretches at both ends centre them.
  row->setSpacing(36);

  // Generic over the table, so one lambda builds both the 8-key and the 12-key block.
  auto block = [this](const auto& keys, const char* kind) {
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    grid->setAlignment(Qt::AlignTop);
    for (const KeyLook& look : keys) {
      auto* b = new QToolButton(this);
      const QString legend = QString::fromUtf8(look.legend);
      b->setText(legend);
      b->setAccessibleName(legend);
      b->setToolTip(tr("键盘: %1").arg(QString::fromUtf8(look.keyboard)));
      b->setFocusPolicy(Qt::NoFocus);
      b->setFixedSize(64, 40);
      // ALM sits in the navigation table but takes the "alarm" kind, which kKeyStyle draws red.
      const char* keyKind = look.key == PanelKey::Alarm ? "alarm" : kind;
      // The kind is set before the button is first styled, so the [keyKind=...] selectors of
      // kKeyStyle match without a repolish.
      b->setProperty("keyKind", QString::fromLatin1(keyKind));
      // The key is captured by value, so each button signals its own key on press and on release.
      connect(b, &QToolButton::pressed, this, [this, key = look.key] { emit keyPressed(key); });
      connect(b, &QToolButton::released, this, [this, key = look.key] { emit keyReleased(key); });
      grid->addWidget(b, look.row, look.column);
      // Filed by key number: the two tables hold 8 and 12 different keys, one button for each
      // slot.
      buttons_[size_t(look.key)] = b;
    }
    return grid;
  };
  row->addStretch(1);
  row->addLayout(block(kNavigation, "function"));
  row->addLayout(block(kNumbers, "number"));
  row->addStretch(1);
}

// A disabled button emits neither signal, and the :disabled rule dims its legend.
void PanelKeypad::SetKeysEnabled(bool enabled) {
  for (QAbstractButton* b : buttons_) b->setEnabled(enabled);
}

}  // namespace pv570
