#include "core/simulator/VirtualPanel.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/simulator/PanelDrawing.h"
#include "core/simulator/PanelImageReader.h"

namespace pv570 {
namespace {

constexpr int kLcdDotsWide = 192;
constexpr int kLcdDotsHigh = 64;

// The code a function key record carries for each key, in PanelKey order.
constexpr std::array<int, kPanelKeyCount> kKeyCodes = {0, 4, 6, 2, 3, 5, 7, 1, 10, 13,
                                                       12, 11, 18, 19, 14, 15, 16, 17, 9, 8};

int KeyCode(PanelKey key) {
  const auto index = static_cast<size_t>(key);
  return index < kKeyCodes.size() ? kKeyCodes[index] : -1;
}

// The function keys of `screen` that answer to `key`.
std::vector<const PanelKeyItem*> KeysFor(const PanelScreen& screen, PanelKey key) {
  std::vector<const PanelKeyItem*> keys;
  for (const PanelItem& item : screen.items) {
    if (auto* k = std::get_if<PanelKeyItem>(&item); k != nullptr && k->keyCode == KeyCode(key)) keys.push_back(k);
  }
  return keys;
}

}  // namespace

int64_t PlcValues::Get(const PlcPoint& point) const {
  auto it = values_.find(point);
  return it == values_.end() ? 0 : it->second;
}

void PlcValues::Set(const PlcPoint& point, int64_t value) { values_[point] = value; }

PanelCharacterSet CharacterSetFromFont(const FontFiles& fonts) {
  PanelCharacterSet set;
  for (size_t c = 0; c < set.size(); ++c) set[c] = fonts.ReadAsciiGlyph(static_cast<uint8_t>(c));
  return set;
}

Result<VirtualPanel> VirtualPanel::Load(std::vector<uint8_t> image) {
  auto decoded = ReadPanelImage(std::move(image));
  if (!decoded) return Error{decoded.error()};
  VirtualPanel panel;
  panel.image_ = std::make_shared<const PanelImage>(std::move(*decoded));
  const auto& screens = panel.image_->screens;
  auto initial = std::find_if(screens.begin(), screens.end(),
                              [&](const PanelScreen& s) { return s.number == panel.image_->initialScreen; });
  // An image whose initial screen is missing starts on its first screen.
  panel.screen_ = screens.empty() ? -1 : initial == screens.end() ? 0 : static_cast<int>(initial - screens.begin());
  return panel;
}

Result<VirtualPanel> VirtualPanel::Load(std::vector<uint8_t> image, const PanelCharacterSet& characters) {
  auto panel = Load(std::move(image));
  if (panel) panel->characters_ = std::make_shared<const PanelCharacterSet>(characters);
  return panel;
}

const PanelScreen* VirtualPanel::Shown() const {
  if (!image_ || screen_ < 0 || static_cast<size_t>(screen_) >= image_->screens.size()) return nullptr;
  return &image_->screens[static_cast<size_t>(screen_)];
}

std::vector<int> VirtualPanel::screens() const {
  std::vector<int> numbers;
  if (image_) {
    for (const PanelScreen& s : image_->screens) numbers.push_back(s.number);
  }
  return numbers;
}

int VirtualPanel::screen() const {
  const PanelScreen* shown = Shown();
  return alarmList_ || shown == nullptr ? 0 : shown->number;
}

bool VirtualPanel::showingAlarmList() const { return alarmList_; }

void VirtualPanel::ShowScreen(int number) {
  if (!image_) return;
  const auto& screens = image_->screens;
  auto it = std::find_if(screens.begin(), screens.end(), [&](const PanelScreen& s) { return s.number == number; });
  if (it == screens.end()) return;
  screen_ = static_cast<int>(it - screens.begin());
  alarmList_ = false;
}

void VirtualPanel::Press(PanelKey key, PlcValues& values) {
  if (alarmList_) {
    alarmList_ = false;  // back to the screen it was shown over
    return;
  }
  const PanelScreen* shown = Shown();
  if (shown == nullptr) return;
  const auto keys = KeysFor(*shown, key);
  if (keys.empty()) {
    if (key == PanelKey::Up) ShowScreen(shown->up);
    if (key == PanelKey::Down) ShowScreen(shown->down);
    if (key == PanelKey::Alarm && image_->hasAlarmList) alarmList_ = true;
    return;
  }
  // Every key of the screen bound to it acts, in directory order; a jump
  // ends the walk, since the keys after it belong to a screen left behind.
  for (const PanelKeyItem* k : keys) {
    switch (k->action) {
      case PanelKeyAction::SetOn:
      case PanelKeyAction::Momentary: values.Set(k->point, 1); break;
      case PanelKeyAction::SetOff: values.Set(k->point, 0); break;
      case PanelKeyAction::Toggle: values.Set(k->point, values.Get(k->point) != 0 ? 0 : 1); break;
      case PanelKeyAction::SetRegister: values.Set(k->point, k->value); break;
      case PanelKeyAction::JumpScreen: ShowScreen(k->screen); return;
      case PanelKeyAction::JumpAlarmList: alarmList_ = true; return;
      case PanelKeyAction::JumpOther: return;  // the time/date screen is the panel's own
    }
  }
}

void VirtualPanel::Release(PanelKey key, PlcValues& values) {
  const PanelScreen* shown = Shown();
  if (shown == nullptr || alarmList_) return;
  for (const PanelKeyItem* k : KeysFor(*shown, key)) {
    if (k->action == PanelKeyAction::Momentary) values.Set(k->point, 0);
  }
}

std::vector<PlcPoint> VirtualPanel::points() const {
  std::set<PlcPoint> points;
  if (!image_) return {};
  for (const PanelScreen& s : image_->screens) {
    for (const PanelItem& item : s.items) {
      std::visit(
          [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, PanelRegisterItem> || std::is_same_v<T, PanelDynamicItem> ||
                          std::is_same_v<T, PanelLightItem> || std::is_same_v<T, PanelGraphItem>) {
              points.insert(c.point);
            } else if constexpr (std::is_same_v<T, PanelKeyItem>) {
              if (c.action <= PanelKeyAction::SetRegister) points.insert(c.point);
            }
          },
          item);
    }
  }
  for (const PanelAlarm& alarm : image_->alarms) points.insert(alarm.point);
  return {points.begin(), points.end()};
}

DotImage VirtualPanel::Draw(const PlcValues& values) const {
  DotImage lcd(kLcdDotsWide, kLcdDotsHigh);
  if (!image_) return lcd;
  if (alarmList_) {
    DrawPanelAlarmList(lcd, *image_, values);
    return lcd;
  }
  if (const PanelScreen* shown = Shown()) {
    for (const PanelItem& item : shown->items) DrawPanelItem(lcd, *image_, characters_.get(), item, values);
  }
  return lcd;
}

}  // namespace pv570
