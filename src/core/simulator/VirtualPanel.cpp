// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/VirtualPanel.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <set>
#include <utility>

#include "core/simulator/PanelDrawing.h"
#include "core/simulator/PanelEntry.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/PanelNumbers.h"
#include "core/simulator/PanelOwnScreens.h"
#include "core/simulator/PanelTrends.h"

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

// The alarm list's lines on the LCD, and the password's digits.
constexpr int kAlarmLines = kLcdDotsHigh / 16;
constexpr size_t kPasswordDigits = 4;
// The control register and the screen number reported are words.
constexpr int kControlBytes = 2;

// 0..9 for a digit key, else -1.
int DigitOf(PanelKey key) {
  if (key < PanelKey::Digit0 || key > PanelKey::Digit9) return -1;
  return static_cast<int>(key) - static_cast<int>(PanelKey::Digit0);
}

// Whether the operator can enter the component: a settable register, or a
// settable dynamic text with a row to choose.
bool Enterable(const PanelItem& item) {
  if (const auto* r = std::get_if<PanelRegisterItem>(&item)) return r->settable;
  if (const auto* d = std::get_if<PanelDynamicItem>(&item)) return d->settable && !d->rows.empty();
  return false;
}

PanelLook LookOf(const PanelItem& item) {
  if (const auto* r = std::get_if<PanelRegisterItem>(&item)) return r->look;
  return std::get<PanelDynamicItem>(item).look;
}

// The directory positions of the screen's settable registers and dynamic
// texts in the order the entry visits them: by row, then by column, as the
// operator reads the screen, whatever their kinds.
std::vector<size_t> SettableItems(const PanelScreen& screen) {
  std::vector<size_t> items;
  for (size_t i = 0; i < screen.items.size(); ++i) {
    if (Enterable(screen.items[i])) items.push_back(i);
  }
  std::stable_sort(items.begin(), items.end(), [&](size_t a, size_t b) {
    const PanelLook la = LookOf(screen.items[a]), lb = LookOf(screen.items[b]);
    return std::pair{la.y, la.x} < std::pair{lb.y, lb.x};
  });
  return items;
}

// The row a dynamic text shows for the PLC's value: the first whose value
// it is (the record keeps 16 bits), else the first row.
size_t RowShown(const PanelDynamicItem& text, int64_t value) {
  for (size_t k = 0; k < text.rows.size(); ++k) {
    if (text.rows[k].value == (value & 0xFFFF)) return k;
  }
  return 0;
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

PanelDateTime LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

VirtualPanel::VirtualPanel() : trends_(std::make_unique<PanelTrends>()), clock_(LocalDateTime) {}
VirtualPanel::VirtualPanel(VirtualPanel&&) noexcept = default;
VirtualPanel& VirtualPanel::operator=(VirtualPanel&&) noexcept = default;
VirtualPanel::~VirtualPanel() = default;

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

bool VirtualPanel::HasScreen(int number) const {
  const auto numbers = screens();
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

int VirtualPanel::ShownNumber() const {
  const PanelScreen* shown = Shown();
  return shown == nullptr ? 0 : shown->number;
}

int VirtualPanel::screen() const {
  return mode_ == PanelMode::AlarmList || mode_ == PanelMode::TimeDate ? 0 : ShownNumber();
}

void VirtualPanel::ShowScreen(int number) {
  if (!image_) return;
  const auto& screens = image_->screens;
  auto it = std::find_if(screens.begin(), screens.end(), [&](const PanelScreen& s) { return s.number == number; });
  if (it == screens.end()) return;
  const int index = static_cast<int>(it - screens.begin());
  if (index != screen_) {
    trends_->Reset();
    unlocked_ = false;  // a right password holds for its screen only
    LetGoAll();
  }
  screen_ = index;
  LeaveTo(PanelMode::Screen);
}

void VirtualPanel::LeaveTo(PanelMode mode) {
  if (mode != mode_) LetGoAll();
  mode_ = mode;
  entry_.reset();
  passwordTyped_.clear();
  passwordWrong_ = false;
  alarmTop_ = 0;
}

std::optional<PlcPoint> VirtualPanel::entryPoint() const {
  const PanelScreen* shown = Shown();
  if (mode_ != PanelMode::Entry || shown == nullptr) return std::nullopt;
  const PanelItem& item = shown->items[entryItem_];
  if (const auto* text = std::get_if<PanelDynamicItem>(&item)) return text->point;
  return std::get<PanelRegisterItem>(item).point;
}

std::optional<size_t> VirtualPanel::entryRow() const {
  if (mode_ != PanelMode::Entry || entry_) return std::nullopt;
  return entryRow_;
}

const std::deque<int64_t>& VirtualPanel::TrendSamples(size_t item) const { return trends_->samples(item); }

void VirtualPanel::Write(PlcValues& values, const PlcPoint& point, int64_t value, int bytes) {
  values.Set(point, value);
  if (onWrite_) onWrite_({point, value, bytes});
}

void VirtualPanel::LetGoAll() {
  for (auto& [key, writes] : held_) letGo_.insert(letGo_.end(), writes.begin(), writes.end());
  held_.clear();
}

void VirtualPanel::ClearLetGo(PlcValues& values) {
  std::vector<PanelWrite> letGo = std::exchange(letGo_, {});
  for (const PanelWrite& w : letGo) {
    // A coil another held key set stays until that key is let go too.
    const bool stillHeld = std::any_of(held_.begin(), held_.end(), [&](const auto& held) {
      return std::any_of(held.second.begin(), held.second.end(), [&](const PanelWrite& h) { return h.point == w.point; });
    });
    if (!stillHeld) Write(values, w.point, 0, w.bytes);
  }
}

void VirtualPanel::Press(PanelKey key, PlcValues& values) {
  keyPressed_ = true;
  if (saverOn_) {
    Wake();  // the key only wakes the panel
    ClearLetGo(values);
    return;
  }
  PressInMode(key, values);
  ClearLetGo(values);
}

void VirtualPanel::PressInMode(PanelKey key, PlcValues& values) {
  switch (mode_) {
    case PanelMode::Screen: PressOnScreen(key, values); break;
    case PanelMode::Entry: PressInEntry(key, values); break;
    case PanelMode::Password: PressInPassword(key, values); break;
    case PanelMode::AlarmList:
      if (key == PanelKey::Up || key == PanelKey::Down) {
        ScrollAlarms(key == PanelKey::Up ? -1 : 1, values);
      } else {
        LeaveTo(PanelMode::Screen);  // back to the screen it was shown over
      }
      break;
    case PanelMode::TimeDate: LeaveTo(PanelMode::Screen); break;
  }
}

void VirtualPanel::ScrollAlarms(int step, const PlcValues& values) {
  const auto set = std::count_if(image_->alarms.begin(), image_->alarms.end(),
                                 [&](const PanelAlarm& a) { return values.Get(a.point) != 0; });
  const int last = std::max(0, static_cast<int>(set) - kAlarmLines);
  alarmTop_ = std::clamp(alarmTop_ + step, 0, last);
}

void VirtualPanel::PressOnScreen(PanelKey key, PlcValues& values) {
  const PanelScreen* shown = Shown();
  if (shown == nullptr) return;
  const auto keys = KeysFor(*shown, key);
  if (!keys.empty()) {
    const bool guarded = std::any_of(keys.begin(), keys.end(), [](const PanelKeyItem* k) { return k->password; });
    if (guarded && !unlocked_) return AskPassword({false, 0, key});
    return RunKeys(key, values);
  }
  switch (key) {
    case PanelKey::Up: ShowScreen(shown->up); break;
    case PanelKey::Down: ShowScreen(shown->down); break;
    case PanelKey::Alarm:
      if (image_->hasAlarmList) LeaveTo(PanelMode::AlarmList);
      break;
    case PanelKey::Set: {
      const auto settable = SettableItems(*shown);
      if (!settable.empty()) EnterAt(settable.front(), values);
      break;
    }
    default: break;
  }
}

void VirtualPanel::RunKeys(PanelKey key, PlcValues& values) {
  const PanelScreen* shown = Shown();
  if (shown == nullptr) return;
  // Every key of the screen bound to it acts, in directory order; a jump
  // ends the walk, since the keys after it belong to a screen left behind.
  for (const PanelKeyItem* k : KeysFor(*shown, key)) {
    switch (k->action) {
      case PanelKeyAction::SetOn: Write(values, k->point, 1, k->bytes); break;
      case PanelKeyAction::Momentary:
        Write(values, k->point, 1, k->bytes);
        held_[key].push_back({k->point, 1, k->bytes});
        break;
      case PanelKeyAction::SetOff: Write(values, k->point, 0, k->bytes); break;
      case PanelKeyAction::Toggle: Write(values, k->point, values.Get(k->point) != 0 ? 0 : 1, k->bytes); break;
      case PanelKeyAction::SetRegister: Write(values, k->point, k->value, k->bytes); break;
      case PanelKeyAction::JumpScreen: ShowScreen(k->screen); return;
      case PanelKeyAction::JumpAlarmList: LeaveTo(PanelMode::AlarmList); return;
      case PanelKeyAction::JumpTimeDate: LeaveTo(PanelMode::TimeDate); return;
      case PanelKeyAction::JumpOther: return;
    }
  }
}

void VirtualPanel::EnterAt(size_t item, const PlcValues& values) {
  const PanelScreen* shown = Shown();
  if (shown == nullptr) return;
  if (const auto* text = std::get_if<PanelDynamicItem>(&shown->items[item])) {
    // A dynamic text has no password of its own: its choice starts at the
    // row it shows now.
    LeaveTo(PanelMode::Entry);
    entryItem_ = item;
    entryRow_ = RowShown(*text, values.Get(text->point));
    return;
  }
  const auto& reg = std::get<PanelRegisterItem>(shown->items[item]);
  if (reg.password && !unlocked_) return AskPassword({true, item, PanelKey::Set});
  LeaveTo(PanelMode::Entry);
  entryItem_ = item;
  entry_ = std::make_unique<PanelEntry>(reg, PanelShownNumber(reg, values.Get(reg.point)));
}

void VirtualPanel::MoveEntry(int step, const PlcValues& values) {
  const auto settable = SettableItems(*Shown());
  const auto at = std::find(settable.begin(), settable.end(), entryItem_);
  const auto n = static_cast<long>(settable.size());
  const long here = at - settable.begin();
  // Round the screen: past the last one comes the first again.
  EnterAt(settable[static_cast<size_t>(((here + step) % n + n) % n)], values);
}

void VirtualPanel::PressInEntry(PanelKey key, PlcValues& values) {
  if (!entry_) return PressInChoice(key, values);
  if (const int digit = DigitOf(key); digit >= 0) {
    entry_->Digit(digit);  // a digit that does not fit is not taken
    return;
  }
  switch (key) {
    case PanelKey::PlusMinus: entry_->ToggleSign(); break;
    case PanelKey::Clear: entry_->Clear(); break;
    case PanelKey::Enter: Accept(values); break;
    case PanelKey::Esc: LeaveTo(PanelMode::Screen); break;
    case PanelKey::Left:
    case PanelKey::Up: MoveEntry(-1, values); break;
    case PanelKey::Right:
    case PanelKey::Down: MoveEntry(1, values); break;
    default: break;  // SET and ALM do nothing while a number is typed
  }
}

void VirtualPanel::PressInChoice(PanelKey key, PlcValues& values) {
  const auto& text = std::get<PanelDynamicItem>(Shown()->items[entryItem_]);
  const auto rows = static_cast<long>(text.rows.size());
  const auto step = [&](long by) {
    entryRow_ = static_cast<size_t>(((static_cast<long>(entryRow_) + by) % rows + rows) % rows);
  };
  switch (key) {
    // Up and down go through the texts in their order, round at either end.
    case PanelKey::Up: step(-1); break;
    case PanelKey::Down: step(1); break;
    case PanelKey::Left: MoveEntry(-1, values); break;
    case PanelKey::Right: MoveEntry(1, values); break;
    case PanelKey::Enter: {
      const int32_t row = text.rows[entryRow_].value;
      // A signed text's row stands for the 16-bit number it holds.
      const int64_t value = text.signedValue ? int64_t{static_cast<int16_t>(row)} : int64_t{row};
      Write(values, text.point, value, text.bytes);
      LeaveTo(PanelMode::Screen);
      break;
    }
    case PanelKey::Esc: LeaveTo(PanelMode::Screen); break;
    default: break;  // digits, SET and ALM have nothing to choose
  }
}

void VirtualPanel::Accept(PlcValues& values) {
  const auto& reg = std::get<PanelRegisterItem>(Shown()->items[entryItem_]);
  if (!entry_->touched()) return LeaveTo(PanelMode::Screen);  // nothing typed: nothing written
  const auto word = PanelEnteredWord(reg, entry_->number());
  if (!word) {
    // Refused: the entry stays, showing the register's number again.
    entry_ = std::make_unique<PanelEntry>(reg, PanelShownNumber(reg, values.Get(reg.point)));
    return;
  }
  Write(values, reg.point, *word, reg.bytes);
  LeaveTo(PanelMode::Screen);
}

void VirtualPanel::AskPassword(const Pending& pending) {
  LeaveTo(PanelMode::Password);
  pending_ = pending;
}

void VirtualPanel::PressInPassword(PanelKey key, PlcValues& values) {
  if (const int digit = DigitOf(key); digit >= 0) {
    if (passwordWrong_) passwordTyped_.clear();
    passwordWrong_ = false;
    if (passwordTyped_.size() < kPasswordDigits) passwordTyped_ += static_cast<char>('0' + digit);
    return;
  }
  switch (key) {
    case PanelKey::Clear:
      passwordTyped_.clear();
      passwordWrong_ = false;
      break;
    case PanelKey::Esc: LeaveTo(PanelMode::Screen); break;
    case PanelKey::Enter:
      if (passwordTyped_.empty() || std::stoi(passwordTyped_) != image_->settings.password) {
        passwordWrong_ = true;  // "ERROR" until the next digit; asked again
        break;
      }
      unlocked_ = true;
      LeaveTo(PanelMode::Screen);
      if (pending_.entry) {
        EnterAt(pending_.item, values);
      } else {
        RunKeys(pending_.key, values);
        // The key that let go of its coil was pressed before the password:
        // a momentary key behind a password gives a pulse.
        Release(pending_.key, values);
      }
      break;
    default: break;
  }
}

void VirtualPanel::Release(PanelKey key, PlcValues& values) {
  // What the press set, not what the key means on the screen shown now.
  if (const auto held = held_.find(key); held != held_.end()) {
    letGo_.insert(letGo_.end(), held->second.begin(), held->second.end());
    held_.erase(held);
  }
  ClearLetGo(values);
}

void VirtualPanel::Tick(PanelTime now, PlcValues& values) {
  if (!image_) return;
  if (!idleSince_ || keyPressed_) idleSince_ = now;
  keyPressed_ = false;
  FollowControl(values);
  const PanelSettings& settings = image_->settings;
  if (!saverOn_ && settings.saverMinutes > 0 && now - *idleSince_ >= std::chrono::minutes(settings.saverMinutes)) {
    StartSaver();
  }
  if (const PanelScreen* shown = Shown(); shown != nullptr) trends_->Sample(now, *shown, values);
  ClearLetGo(values);
}

void VirtualPanel::FollowControl(PlcValues& values) {
  const PanelSettings& settings = image_->settings;
  if (settings.autoScreen) {
    const int64_t asked = values.Get(settings.control);
    // Only a change moves the panel, so the keys still work between changes.
    if (asked != controlSeen_) {
      controlSeen_ = asked;
      if (asked > 0 && asked <= 0xFFFF && HasScreen(static_cast<int>(asked))) {
        if (saverOn_) Wake();
        ShowScreen(static_cast<int>(asked));
      }
    }
  }
  if (settings.reportScreen && ShownNumber() != reported_) {
    reported_ = ShownNumber();
    PlcPoint report = settings.control;
    report.address = (report.address + settings.statusStride * (settings.autoScreen ? 1 : 0)) & 0xFFFF;
    Write(values, report, *reported_, kControlBytes);
  }
}

void VirtualPanel::StartSaver() {
  saverOn_ = true;
  const int saverScreen = image_->settings.saverScreen;
  // An unfinished entry or password is dropped, and a right password forgotten.
  unlocked_ = false;
  screenBeforeSaver_ = ShownNumber();
  if (saverScreen != 0 && HasScreen(saverScreen)) {
    ShowScreen(saverScreen);
  } else {
    backlight_ = false;
    LeaveTo(PanelMode::Screen);
  }
}

void VirtualPanel::Wake() {
  const bool screenSaver = backlight_;
  saverOn_ = false;
  backlight_ = true;
  if (screenSaver) ShowScreen(screenBeforeSaver_);
}

namespace {

// The points of a screen's components: what they show, and with `writes`
// also what its keys only write. A toggling key reads its coil either way.
void AddScreenPoints(const PanelScreen& screen, bool writes, std::set<PlcPoint>& points) {
  for (const PanelItem& item : screen.items) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, PanelRegisterItem> || std::is_same_v<T, PanelDynamicItem> ||
                        std::is_same_v<T, PanelLightItem> || std::is_same_v<T, PanelGraphItem>) {
            points.insert(c.point);
          } else if constexpr (std::is_same_v<T, PanelKeyItem>) {
            if (c.action == PanelKeyAction::Toggle || (writes && c.action <= PanelKeyAction::SetRegister)) {
              points.insert(c.point);
            }
          }
        },
        item);
  }
}

}  // namespace

std::vector<PlcPoint> VirtualPanel::points() const {
  std::set<PlcPoint> points;
  if (!image_) return {};
  for (const PanelScreen& s : image_->screens) AddScreenPoints(s, true, points);
  for (const PanelAlarm& alarm : image_->alarms) points.insert(alarm.point);
  return {points.begin(), points.end()};
}

std::vector<PlcPoint> VirtualPanel::pointsShown() const {
  std::set<PlcPoint> points;
  if (!image_) return {};
  // The screen under the alarm list or the time/date screen stays read: its
  // trends go on sampling, and it is current the moment it shows again.
  if (const PanelScreen* shown = Shown()) AddScreenPoints(*shown, false, points);
  // ALM may call the list up at any moment; it shows at once, not a refresh later.
  for (const PanelAlarm& alarm : image_->alarms) points.insert(alarm.point);
  if (image_->settings.autoScreen) points.insert(image_->settings.control);
  return {points.begin(), points.end()};
}

DotImage VirtualPanel::Draw(const PlcValues& values) const {
  DotImage lcd(kLcdDotsWide, kLcdDotsHigh);
  if (!image_) return lcd;
  const PanelCharacterSet* characters = characters_.get();
  if (mode_ == PanelMode::AlarmList) {
    DrawPanelAlarmList(lcd, *image_, values, alarmTop_);
  } else if (mode_ == PanelMode::TimeDate) {
    DrawPanelTimeDate(lcd, characters, clock_ ? clock_() : LocalDateTime());
  } else if (const PanelScreen* shown = Shown()) {
    for (size_t i = 0; i < shown->items.size(); ++i) {
      DrawPanelItem(lcd, *image_, characters, shown->items[i], values);
      if (const auto* graph = std::get_if<PanelGraphItem>(&shown->items[i]); graph != nullptr && graph->trend) {
        DrawPanelTrendCurve(lcd, *graph, trends_->samples(i));
      }
    }
    if (mode_ == PanelMode::Entry && entry_) {
      DrawPanelRegisterText(lcd, characters, std::get<PanelRegisterItem>(shown->items[entryItem_]), entry_->Text(),
                            true);
    } else if (mode_ == PanelMode::Entry) {
      DrawPanelDynamicRow(lcd, *image_, std::get<PanelDynamicItem>(shown->items[entryItem_]), entryRow_, true);
    }
  }
  if (mode_ == PanelMode::Password) DrawPanelPasswordPrompt(lcd, characters, passwordTyped_.size(), passwordWrong_);
  if (linkLost_) DrawPanelLinkLost(lcd, characters);
  return lcd;
}

}  // namespace pv570
