#pragma once
// The virtual panel: what a panel does with the download image it holds, run
// without hardware. It reads the image alone (header, screen table,
// directory, records and the image's own glyphs), never the project or the
// compiler, so what it shows is a second, independent path from a project to
// the panel's dots.
//
// The PLC side is a table of values (PlcValues) the user edits: registers and
// dynamic texts show their words, lights and the alarm list follow their bits,
// function keys that set a coil or a register write into the table.

#include <cstdint>
#include <compare>
#include <map>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/datafiles/DotImage.h"

namespace pv570 {

// One PLC value a record of the image reads or writes, as the record names it.
struct PlcPoint {
  int station = 0;
  int areaCode = 0;    // the area type code the record carries
  int address = 0;
  int subAddress = 0;  // bit or sub-address where the area has one, else 0
  bool bit = false;    // a coil or bit (lights, alarm bits, set-coil keys); else a word
  auto operator<=>(const PlcPoint&) const = default;
};

// The PLC's values as the virtual panel sees them: every point reads 0 until set.
class PlcValues {
 public:
  int64_t Get(const PlcPoint& point) const;
  void Set(const PlcPoint& point, int64_t value);
  const std::map<PlcPoint, int64_t>& all() const { return values_; }

  // {"values": [{"station": 1, "area": 3, "address": 100, "subAddress": 0,
  //   "bit": false, "value": 1234}, ...]}; an error names the field at fault.
  static Result<PlcValues> FromJson(const std::string& text);
  std::string ToJson() const;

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

class VirtualPanel {
 public:
  // Decodes a compiled (FF FF) or downloaded (5A A5) image; the error says
  // what is wrong with it. The panel starts on the image's initial screen.
  static Result<VirtualPanel> Load(std::vector<uint8_t> image);

  // Screen numbers in the order of the image's screen table.
  std::vector<int> screens() const;
  // The screen shown, or 0 while the alarm list is shown.
  int screen() const;
  bool showingAlarmList() const;
  // Shows screen `number`; a number the image has no screen for changes nothing.
  void ShowScreen(int number);
  // A key of the keypad: up and down follow the screen's targets, a function
  // key of the screen does its action (a jump, or a write into `values`),
  // any key leaves the alarm list.
  void Press(PanelKey key, PlcValues& values);
  // Every point the image reads or writes, sorted, each once.
  std::vector<PlcPoint> points() const;
  // The 192 x 64 dots the panel shows now.
  DotImage Draw(const PlcValues& values) const;

 private:
  std::vector<uint8_t> image_;
  int screen_ = 0;
  bool alarmList_ = false;
};

}  // namespace pv570
