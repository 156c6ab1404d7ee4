// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The download image as the panel reads it: header, screen table, component
// directory, records, dynamic text entries and the alarm list, each checked
// against the image's bounds once, here, so that whatever draws or presses
// keys afterwards works on plain values and never touches a raw address.
//
// The reader knows the image only from its bytes (the layout the panel
// receives), not from the compiler that writes it: a second, independent
// reading of the same format.
//
// Glyphs stay in the image: a text is a list of cells, each naming the
// image offset of its glyph (wide 16 x 16 or narrow 8 x 16), checked to lie
// wholly inside the glyph area it belongs to.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/Result.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

// One glyph of a text or key, by its offset in the image.
struct PanelGlyph {
  bool wide = false;  // 16 x 16 (two cells), else 8 x 16
  uint32_t offset = 0;
};

// Record attribute bits shared by texts, registers, dynamic texts and keys.
struct PanelLook {
  int x = 0;
  int y = 0;
  bool inverse = false;
  bool doubleSize = false;
};

struct PanelTextItem {
  PanelLook look;
  std::vector<PanelGlyph> glyphs;
};

struct PanelRegisterItem {
  PanelLook look;
  PlcPoint point;
  int bytes = 2;  // read and written, as the record counts them
  bool signedValue = false;
  bool decimal = true;  // else HEX/BCD
  int cells = 0;
  int decimals = 0;
  bool settable = false;
  bool password = false;
  // Input limits, and with engineering data the engineering limits the
  // number shown is scaled to; the record carries them only with limits on.
  bool limitsOn = false;
  bool engineering = false;
  int64_t inputHigh = 0;
  int64_t inputLow = 0;
  int64_t engHigh = 0;
  int64_t engLow = 0;
};

struct PanelDynamicRow {
  int value = 0;  // 16 bits, as the record holds it
  std::vector<PanelGlyph> glyphs;
};

struct PanelDynamicItem {
  PanelLook look;
  PlcPoint point;
  int bytes = 2;  // read and written, as the record counts them
  bool settable = false;     // the operator picks a row on the panel ("设定")
  bool signedValue = false;  // a row's 16 bits are a signed number
  int cells = 0;  // the widest row
  std::vector<PanelDynamicRow> rows;
};

struct PanelPictureItem {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  uint32_t dataOffset = 0;  // column data, ceil(height / 8) x width bytes
};

struct PanelLightItem {
  int x = 0;
  int y = 0;
  bool doubleSize = false;
  PlcPoint point;
  uint32_t glyphOff = 0;  // lamp shown while the bit is 0
  uint32_t glyphOn = 0;   // and while it is 1
};

// Action codes of a function key record.
enum class PanelKeyAction {
  SetOn, SetOff, Toggle, Momentary, SetRegister, JumpScreen, JumpAlarmList, JumpTimeDate, JumpOther
};

struct PanelKeyItem {
  PanelLook look;
  bool hidden = false;
  bool password = false;
  int keyCode = 0;
  PanelKeyAction action = PanelKeyAction::JumpOther;
  int32_t value = 0;  // written by set coil and set register
  int bytes = 0;      // the bytes of the register or coil word a set action writes
  int screen = 0;     // target of a screen jump
  PlcPoint point;     // coil or register of a set action
  std::vector<uint32_t> glyphs;  // the hand first when there is one, then the key
};

struct PanelGraphItem {
  bool trend = false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  PlcPoint point;
  bool signedValue = false;
  int64_t fullScale = 0;
  int64_t zeroScale = 0;
  int direction = 1;  // bar: 1 up, 2 down, 4 left, 8 right
  int points = 0;     // trend: samples kept across the width
  int interval = 0;   // trend: seconds between samples
};

using PanelItem = std::variant<PanelTextItem, PanelRegisterItem, PanelDynamicItem, PanelPictureItem,
                               PanelLightItem, PanelKeyItem, PanelGraphItem>;

struct PanelScreen {
  int number = 0;
  int up = 0;
  int down = 0;
  std::vector<PanelItem> items;  // directory order
};

struct PanelAlarm {
  PlcPoint point;
  std::vector<PanelGlyph> glyphs;
};

// The panel's own settings from the header.
struct PanelSettings {
  int password = 0;  // 0..9999, from its four BCD digits
  int saverMinutes = 0;  // 0: never
  int saverScreen = 0;   // 0: the backlight goes off instead
  PlcPoint control;      // the control register (a word)
  int statusStride = 0;
  bool autoScreen = false;    // the PLC chooses the screen through the control register
  bool reportScreen = false;  // the panel writes the screen shown after it
};

struct PanelImage {
  std::vector<uint8_t> bytes;
  int protocol = 0;  // the protocol code the image was compiled for
  int initialScreen = 0;
  PanelSettings settings;
  std::vector<PanelScreen> screens;
  bool hasAlarmList = false;
  std::vector<PanelAlarm> alarms;
};

// Reads and checks a whole image; the error names what is wrong and where.
Result<PanelImage> ReadPanelImage(std::vector<uint8_t> bytes);

}  // namespace pv570
