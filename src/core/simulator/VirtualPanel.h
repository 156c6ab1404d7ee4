// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel: what a panel does with the download image it holds, run
// without hardware. It reads the image alone (header, screen table,
// directory, records and the image's own glyphs), never the project or the
// compiler, so what it shows is a second, independent path from a project to
// the panel's dots.
//
// The PLC side is a table of values (PlcValues): the user's, or one a link
// keeps up to date. Registers and dynamic texts show their words, lights and
// the alarm list follow their bits; function keys, register entries and the
// screen number the panel reports write into the table and tell a listener,
// so a link can send them on.

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/datafiles/DotImage.h"
#include "core/datafiles/FontFiles.h"

namespace pv570 {

// One PLC value a record of the image reads or writes, as the record names it:
// record bytes 3 to 8 (station, area type code, address, sub-address) for
// registers, dynamic texts, graphs, lights and set keys, and a light's bit
// number (byte 9) as bitOffset. An alarm's bit is the coil (or register bit)
// its start coil names once the protocol's encoding is undone, the same
// point as a light there (see AlarmPoints.h).
//
// A word holds the number the panel shows as it stands (the table is not cut
// to the record's byte count), so a value can be tried before it fits.
struct PlcPoint {
  int station = 0;
  int areaCode = 0;    // the area type code the record carries
  int address = 0;
  int subAddress = 0;  // bit or sub-address where the area has one, else 0
  bool bit = false;    // a coil or bit (lights, alarm bits, set-coil keys); else a word
  int bitOffset = 0;   // a bit's number within its word ("偏移"), else 0
  auto operator<=>(const PlcPoint&) const = default;
};

// The PLC's values as the virtual panel sees them: every point reads 0 until set.
class PlcValues {
 public:
  int64_t Get(const PlcPoint& point) const;
  void Set(const PlcPoint& point, int64_t value);
  const std::map<PlcPoint, int64_t>& all() const { return values_; }

  // {"values": [{"station": 1, "area": 3, "address": 100, "subAddress": 0,
  //   "bit": false, "bitOffset": 0, "value": 1234}, ...]}; subAddress, bit
  //   and bitOffset may be left out (0, false, 0). An error names the field
  //   at fault ("values[2].address"); nothing is thrown. "name" (a text) may
  //   accompany them and is not read: with `nameOf` each entry is written
  //   with it first, the address as the pages show it ("4x100").
  static Result<PlcValues> FromJson(const std::string& text);
  std::string ToJson(const std::function<std::string(const PlcPoint&)>& nameOf = {}) const;

 private:
  std::map<PlcPoint, int64_t> values_;
};

// The keys of the panel's keypad, numbered as the function key page lists them.
enum class PanelKey {
  Esc = 0, Left, Right, Down, Up, Set, Enter, Alarm,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  PlusMinus, Clear,
};
inline constexpr int kPanelKeyCount = 20;

struct PanelImage;
struct PanelScreen;
class PanelEntry;
class PanelTrends;

// The 8 x 16 glyphs of the ASCII characters the panel draws numbers with
// (registers): the panel's own character set, which the image does not carry.
using PanelCharacterSet = std::array<NarrowGlyph, 128>;
// Those of the single-byte font file, the ones the editor draws with.
PanelCharacterSet CharacterSetFromFont(const FontFiles& fonts);

// A value the panel writes to the PLC: a function key, an entry, the
// screen number it reports. `bytes` is what the record says the point holds.
struct PanelWrite {
  PlcPoint point;
  int64_t value = 0;
  int bytes = 0;
  bool operator==(const PanelWrite&) const = default;
};

// The date and time the panel's clock shows.
struct PanelDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
using PanelClock = std::function<PanelDateTime()>;
// The PC's local time.
PanelDateTime LocalDateTime();

using PanelTime = std::chrono::steady_clock::time_point;

// What the panel is doing with its keys.
enum class PanelMode {
  Screen,     // a screen of the image
  AlarmList,  // the alarms that are set, over the screen before
  TimeDate,   // the panel's own time/date screen
  Entry,      // a number is typed into a settable register, or a settable
              // dynamic text's row is chosen
  Password,   // the password is asked before a protected register or key
};

class VirtualPanel {
 public:
  VirtualPanel();
  VirtualPanel(VirtualPanel&&) noexcept;
  VirtualPanel& operator=(VirtualPanel&&) noexcept;
  ~VirtualPanel();

  // Decodes a compiled (FF FF) or downloaded (5A A5) image; the error says
  // what is wrong with it. The panel starts on the image's initial screen.
  // Every address and glyph code of the image is checked here, so that no
  // image, however damaged, makes a later call read outside it.
  static Result<VirtualPanel> Load(std::vector<uint8_t> image);
  // The same, with the character set registers show their numbers in;
  // without one their cells stay unlit.
  static Result<VirtualPanel> Load(std::vector<uint8_t> image, const PanelCharacterSet& characters);

  // Screen numbers in the order of the image's screen table.
  std::vector<int> screens() const;
  bool HasScreen(int number) const;
  // The screen shown, or 0 while the alarm list or the time/date screen is shown.
  int screen() const;
  PanelMode mode() const { return mode_; }
  bool showingAlarmList() const { return mode_ == PanelMode::AlarmList; }
  // Shows screen `number`, ending an entry or a password prompt; a number
  // the image has no screen for changes nothing.
  void ShowScreen(int number);

  // A key of the keypad, as the key table of the manual says: function keys
  // of the screen, up and down, SET and the entry, ALM, the password, the
  // alarm list's scrolling, and the first key after the saver only wakes
  // the panel. A set-coil key that is "瞬时ON" sets its coil here and
  // clears on Release exactly the coils its press set, wherever the panel
  // is by then; when the screen or the mode changes while it is held (a
  // jump, the PLC choosing the screen, the alarm list) they are cleared at
  // once, so no coil stays ON behind a screen that no longer shows its key.
  void Press(PanelKey key, PlcValues& values);
  void Release(PanelKey key, PlcValues& values);

  // The panel's periodic work at time `now` (the caller's clock, steady):
  // the screen the PLC asks for through the control register, the screen
  // number reported back, the trends' samples, and the saver after the
  // idle time (counted from the first tick after the last key).
  void Tick(PanelTime now, PlcValues& values);

  // Every value the panel writes goes into the table and then to this
  // listener (a link to a PLC sends it on).
  void SetWriteListener(std::function<void(const PanelWrite&)> listener) { onWrite_ = std::move(listener); }
  // The clock of the time/date screen; the PC's by default.
  void SetClock(PanelClock clock) { clock_ = std::move(clock); }

  // The backlight: off while the saver has switched it off.
  bool backlight() const { return backlight_; }
  // The saver is on (the saver screen shown, or the backlight off).
  bool saverOn() const { return saverOn_; }
  // The register or dynamic text being entered: its point; nullopt outside
  // an entry.
  std::optional<PlcPoint> entryPoint() const;
  // The row of the dynamic text being entered that is chosen (from 0);
  // nullopt outside the entry of a dynamic text.
  std::optional<size_t> entryRow() const;
  // The first of the set alarms the list shows at its top line.
  int alarmListTop() const { return alarmTop_; }
  // The samples of the trend at directory position `item` of the screen shown.
  const std::deque<int64_t>& TrendSamples(size_t item) const;

  // The decoded image (nullptr before one is loaded), for what the panel's
  // own calls do not answer (PanelPointUses).
  const PanelImage* image() const { return image_.get(); }

  // Every point the image reads or writes, sorted, each once.
  std::vector<PlcPoint> points() const;
  // The points the panel reads now, sorted, each once: what the shown
  // screen (or the one under the alarm list) displays and its toggling keys
  // read, the alarm bits, and the control register while the PLC chooses
  // the screen. A link polls these alone; what keys only write is not read.
  std::vector<PlcPoint> pointsShown() const;

  // The PLC stopped answering (or was never reached): the LCD shows a framed
  // "NO LINK" over whatever is shown, as a panel does, until it answers again.
  void SetLinkLost(bool lost) { linkLost_ = lost; }
  bool linkLost() const { return linkLost_; }
  // The 192 x 64 dots the panel shows now: the screen's components in
  // directory order, a later one covering an earlier one, with the entry
  // (its register's cells inverted) or the password prompt over them; or
  // the alarm list, one line of 16 dots per set alarm from the one at the
  // top, as many as fit; or the time/date screen.
  DotImage Draw(const PlcValues& values) const;

 private:
  // What a right password lets happen: the entry on a register, or the
  // function keys of a key.
  struct Pending {
    bool entry = false;
    size_t item = 0;
    PanelKey key = PanelKey::Esc;
  };
  const PanelScreen* Shown() const;
  void Write(PlcValues& values, const PlcPoint& point, int64_t value, int bytes);
  void PressInMode(PanelKey key, PlcValues& values);
  void PressOnScreen(PanelKey key, PlcValues& values);
  void PressInEntry(PanelKey key, PlcValues& values);
  void PressInChoice(PanelKey key, PlcValues& values);
  void PressInPassword(PanelKey key, PlcValues& values);
  void ScrollAlarms(int step, const PlcValues& values);
  void RunKeys(PanelKey key, PlcValues& values);
  // Puts the entry on the settable register or dynamic text at directory
  // position `item`, asking the password first when it is protected.
  void EnterAt(size_t item, const PlcValues& values);
  void MoveEntry(int step, const PlcValues& values);
  void Accept(PlcValues& values);
  void LeaveTo(PanelMode mode);
  // Clears the coils of the momentary keys held and of those let go.
  void LetGoAll();
  void ClearLetGo(PlcValues& values);
  void AskPassword(const Pending& pending);
  void StartSaver();
  void Wake();
  void FollowControl(PlcValues& values);
  int ShownNumber() const;

  std::shared_ptr<const PanelImage> image_;
  std::shared_ptr<const PanelCharacterSet> characters_;
  int screen_ = 0;  // index into the screen table; -1 for an image without screens
  PanelMode mode_ = PanelMode::Screen;
  int alarmTop_ = 0;
  // The entry: the component's directory position and what is typed into
  // a register (entry_), or the row chosen of a dynamic text (no entry_).
  size_t entryItem_ = 0;
  std::unique_ptr<PanelEntry> entry_;
  size_t entryRow_ = 0;
  // The password prompt: the digits typed, whether the last try was wrong,
  // and what it guards; a right password holds until another screen shows.
  std::string passwordTyped_;
  bool passwordWrong_ = false;
  Pending pending_;
  bool unlocked_ = false;
  // The saver: idle since, and the screen to come back to.
  std::optional<PanelTime> idleSince_;
  bool keyPressed_ = false;
  bool saverOn_ = false;
  bool backlight_ = true;
  bool linkLost_ = false;
  int screenBeforeSaver_ = 0;
  // The control register's value last acted on and the number last reported.
  std::optional<int64_t> controlSeen_;
  std::optional<int> reported_;
  std::unique_ptr<PanelTrends> trends_;
  // The coils each held momentary key set, and those to clear: a screen or
  // mode change lets go of them where no table is at hand, and the next
  // key or tick writes them.
  std::map<PanelKey, std::vector<PanelWrite>> held_;
  std::vector<PanelWrite> letGo_;
  std::function<void(const PanelWrite&)> onWrite_;
  PanelClock clock_;
};

}  // namespace pv570
