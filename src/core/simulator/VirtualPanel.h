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
#include <array>
#include <map>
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
// number (byte 9) as bitOffset. An alarm's bit is named as the alarm list
// record names its start coil, which follows the protocol's own counting:
// the word of bytes 5 and 6, the first bit value (byte 8) as subAddress, and
// the second bit value (byte 9) plus the alarm's number as bitOffset.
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
  //   at fault ("values[2].address"); nothing is thrown.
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

struct PanelImage;
struct PanelScreen;

// The 8 x 16 glyphs of the ASCII characters the panel draws numbers with
// (registers): the panel's own character set, which the image does not carry.
using PanelCharacterSet = std::array<NarrowGlyph, 128>;
// Those of the single-byte font file, the ones the editor draws with.
PanelCharacterSet CharacterSetFromFont(const FontFiles& fonts);

class VirtualPanel {
 public:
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
  // The screen shown, or 0 while the alarm list is shown.
  int screen() const;
  bool showingAlarmList() const;
  // Shows screen `number`; a number the image has no screen for changes nothing.
  void ShowScreen(int number);
  // A key of the keypad: up and down follow the screen's targets, a function
  // key of the screen does its action (a jump, or a write into `values`),
  // any key leaves the alarm list (back to the screen shown before).
  // "ALM" shows the alarm list when no function key of the screen takes it
  // and the image has one. A set-coil key that is "瞬时ON" sets its coil
  // here and clears it on Release. Not run here: the password a key or
  // register may ask, entering a register's value on the keypad, and the
  // panel's own time/date screen (such a jump does nothing).
  void Press(PanelKey key, PlcValues& values);
  void Release(PanelKey key, PlcValues& values);
  // Every point the image reads or writes, sorted, each once.
  std::vector<PlcPoint> points() const;
  // The 192 x 64 dots the panel shows now: the screen's components in
  // directory order, a later one covering an earlier one; or the alarm list,
  // one line of 16 dots per alarm whose bit is set, as many as fit.
  DotImage Draw(const PlcValues& values) const;

 private:
  const PanelScreen* Shown() const;

  std::shared_ptr<const PanelImage> image_;
  std::shared_ptr<const PanelCharacterSet> characters_;
  int screen_ = 0;  // index into the screen table; -1 for an image without screens
  bool alarmList_ = false;
};

}  // namespace pv570
