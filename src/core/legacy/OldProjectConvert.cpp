// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion of an old project into the bytes of a version-1 project
// file. Each writer below lists the fields of one new record in record
// order; B(k), W(k) and D(k) are the old byte, 16-bit and 32-bit values at
// offset k of the old record.
#include <array>
#include <string>

#include "core/archive/ArchiveWriter.h"
#include "core/components/CAlarmList.h"
#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/CUpLoadPic.h"
#include "core/files/FileMessages.h"
#include "core/legacy/ImportMessages.h"
#include "core/legacy/OldProjectFile.h"
#include "core/legacy/OldProjectImport.h"
#include "core/legacy/OldProjectRules.h"

namespace pv570 {

using namespace old_layout;

namespace {

// The start of every project file: 8 and the magic.
constexpr std::array<uint8_t, 6> kProjectFileStart = {0x08, 'M', 'd', 'q', 'm', 'y'};
// Converted projects are written as format version 1, compatibility 1.
constexpr uint8_t kConvertedVersion = 1;
constexpr uint8_t kCompatFlag = 1;
constexpr size_t kHeaderReservedBytes = 98;
constexpr size_t kScreenReservedBytes = 20;
constexpr size_t kTrailingZeros = 111;

// The protocol-dependent parts of the conversion.
class Rules {
 public:
  explicit Rules(uint8_t protocol) : protocol_(protocol) {}

  uint8_t protocol() const { return protocol_; }
  // Under protocol 2 the station is always 2, and old register area
  // indexes are one higher than the new ones.
  bool IsProtocol2() const { return protocol_ == 2; }
  uint8_t Station(uint8_t old) const { return IsProtocol2() ? 2 : old; }
  // An old area 0 under protocol 2 has no area below it: it becomes the
  // first rather than wrapping round to 255.
  uint8_t RegisterArea(uint8_t old) const {
    if (!IsProtocol2()) return old;
    return old > 0 ? static_cast<uint8_t>(old - 1) : 0;
  }
  uint16_t Register(uint32_t old) const { return ConvertOldRegister(protocol_, old); }
  OldBitAddress Bit(uint32_t old) const { return ConvertOldBitAddress(protocol_, old); }

 private:
  uint8_t protocol_;
};

uint8_t Low8(uint32_t v) { return static_cast<uint8_t>(v); }
// Old flags are "not" of the new ones; any non-zero byte counts as set.
uint8_t Not(uint8_t flag) { return flag == 0 ? 1 : 0; }
// Old sizes are in editor pixels, as the positions are.
uint8_t DotsOfPixelByte(uint8_t pixels) { return static_cast<uint8_t>(PixelsToDots(pixels)); }

// The upper limit of a pair, which the old tool did not keep above the
// lower one: a lower limit at or above the upper one makes the upper one
// lower + 1. Limits compare as the register's values do, signed or not.
int32_t UpperLimit(uint32_t upper, uint32_t lower, uint8_t signedFlag) {
  const bool lowerNotBelow = signedFlag != 0 ? static_cast<int32_t>(lower) >= static_cast<int32_t>(upper)
                                             : lower >= upper;
  return static_cast<int32_t>(lowerNotBelow ? lower + 1 : upper);
}

// Base record: kind, then x and y from editor pixels to dots.
void WriteBase(ArchiveWriter& ar, ComponentKind kind, const OldBytes& r) {
  ar.U8(static_cast<uint8_t>(kind));
  ar.I32(PixelsToDots(static_cast<int32_t>(r.D(0))));
  ar.I32(PixelsToDots(static_cast<int32_t>(r.D(4))));
}

void WriteText(ArchiveWriter& ar, const OldBytes& r, const Rules&) {
  WriteBase(ar, ComponentKind::Text, r);
  ar.U8(r.B(8));  // doubleSize
  ar.U8(r.B(9));  // inverse
  ar.String(r.Text(14, 15, kTextCapacity));
  ar.Zeros(CChars::kReservedBytes);
}

void WriteRegister(ArchiveWriter& ar, const OldBytes& r, const Rules& rules) {
  const uint8_t signedFlag = Not(r.B(39));
  WriteBase(ar, ComponentKind::Register, r);
  ar.U8(r.B(8));                                    // doubleSize
  ar.U8(r.B(9));                                    // inverse
  ar.U8(rules.Station(Low8(r.D(14))));              // station
  ar.U8(rules.RegisterArea(Low8(r.D(18))));         // areaIndex
  ar.U16(rules.Register(r.D(22)));                  // address
  ar.U8(Low8(r.D(26)));                             // regCount
  ar.U8(Low8(r.D(30)));                             // digits
  ar.U8(Low8(r.D(34)));                             // decimals
  ar.U8(r.B(40));                                   // settable
  ar.U8(r.B(42));                                   // limitsOn
  ar.I32(UpperLimit(r.D(43), r.D(47), signedFlag));  // inputHigh
  ar.I32(static_cast<int32_t>(r.D(47)));            // inputLow
  ar.I32(1);                                        // engHigh
  ar.I32(0);                                        // engLow
  ar.U8(r.B(41));                                   // passwordProtected
  ar.U8(r.B(38));                                   // decimalMode
  ar.U8(signedFlag);
  ar.U8(0);  // dataMode
  ar.U8(0);  // subAddress
  ar.Zeros(CRegister::kReservedBytes);
}

void WriteLight(ArchiveWriter& ar, const OldBytes& r, const Rules& rules) {
  const OldBitAddress bit = rules.Bit(r.D(26));
  WriteBase(ar, ComponentKind::Light, r);
  ar.U8(r.B(8));                    // doubleSize
  ar.U8(Not(r.B(30)));              // inverse (the logic)
  ar.U8(bit.bit);                   // subAddress
  ar.U8(r.B(14));                   // face
  ar.U8(rules.Station(r.B(18)));    // station
  ar.U8(r.B(22));                   // areaIndex
  ar.U16(bit.word);                 // address
  ar.U8(0);                         // bitOffset
  ar.Zeros(CLight::kReservedBytes);
}

void WriteFunctionKey(ArchiveWriter& ar, const OldBytes& r, const Rules& rules) {
  const OldBitAddress bit = rules.Bit(r.D(30));
  WriteBase(ar, ComponentKind::FunctionKey, r);
  ar.U8(r.B(8));                  // doubleSize
  ar.U8(r.B(9));                  // inverse
  ar.U8(bit.bit);                 // subAddress
  ar.U8(KeyForOldKey(r.B(14)));   // face
  ar.U8(rules.Station(r.B(22)));  // station
  ar.U8(r.B(26));                 // areaIndex
  ar.U16(bit.word);               // address
  ar.U8(r.B(19));                 // hand
  ar.U8(r.B(18));                 // hidden
  ar.U8(r.B(20));                 // password
  ar.U8(r.B(21));                 // action
  ar.U8(r.B(34));                 // coilOp
  ar.U8(r.B(35));                 // jumpTarget
  ar.U16(r.W(36));                // screenNo
  ar.I32(0);                      // value
  ar.U8(0);                       // valueFormat
  ar.U8(0);                       // signedValue
  ar.Zeros(CFunction::kReservedBytes);
}

// The part bar and trend graphs share, up to regCount.
void WriteBarTide(ArchiveWriter& ar, ComponentKind kind, const OldBytes& r, const Rules& rules) {
  const uint8_t signedFlag = Not(r.B(31));
  WriteBase(ar, kind, r);
  ar.U8(DotsOfPixelByte(r.B(32)));                   // width
  ar.U8(DotsOfPixelByte(r.B(36)));                   // height
  ar.U8(r.B(30));                                    // decimalMode
  ar.U8(signedFlag);
  ar.I32(UpperLimit(r.D(44), r.D(40), signedFlag));  // fullScale
  ar.I32(static_cast<int32_t>(r.D(40)));             // zeroScale
  ar.U8(rules.Station(r.B(14)));                     // station
  ar.U8(rules.RegisterArea(r.B(18)));                // areaIndex
  ar.U16(rules.Register(r.D(22)));                   // address
  ar.U8(r.B(26));                                    // regCount
}

void WriteBar(ArchiveWriter& ar, const OldBytes& r, const Rules& rules) {
  WriteBarTide(ar, ComponentKind::Bar, r, rules);
  // The old tool numbered left and right the other way round.
  const uint8_t direction = r.B(48);
  ar.U8(direction == 2 ? 3 : direction == 3 ? 2 : direction);
  ar.U8(0);  // subAddress
  ar.Zeros(CBar::kReservedBytes);
}

void WriteTrend(ArchiveWriter& ar, const OldBytes& r, const Rules& rules) {
  WriteBarTide(ar, ComponentKind::Trend, r, rules);
  ar.U16(static_cast<uint16_t>(r.D(52)));  // interval
  ar.U8(r.B(48));                          // points
  ar.U8(0);                                // subAddress
  ar.Zeros(CTide::kReservedBytes);
}

// The old record holds a whole bitmap file; the new one keeps its
// information header with the colour table and its rows, which must make a
// picture the project reader accepts.
void WritePicture(ArchiveWriter& ar, const OldBytes& r, const Rules&) {
  constexpr size_t kInfoAt = kPictureFileOffset + kBitmapFileHeaderSize;
  constexpr size_t kRowsAt = kInfoAt + CUpLoadPic::kBitmapInfoSize;
  const uint32_t fileLength = r.D(kPictureLengthOffset);
  if (fileLength < kBitmapFileHeaderSize + CUpLoadPic::kBitmapInfoSize) {
    throw OldFileError("picture at offset " + std::to_string(r.fileOffset()) + " holds a bitmap of only " +
                       std::to_string(fileLength) + " bytes");
  }
  CUpLoadPic::BitmapInfoBytes info{};
  const auto oldInfo = r.Span(kInfoAt, info.size());
  std::copy(oldInfo.begin(), oldInfo.end(), info.begin());
  const std::span<uint8_t, BitmapHeader::kSize> headerBytes(info.data(), BitmapHeader::kSize);
  BitmapHeader header = BitmapHeader::Decode(headerBytes);
  if (header.imageSize == 0 && header.width > 0 && header.height > 0 && header.width <= CUpLoadPic::kMaxWidth &&
      header.height <= CUpLoadPic::kMaxHeight) {
    header.imageSize = static_cast<uint32_t>(header.height * CUpLoadPic::StrideOf(header.width));
    header.EncodeInto(headerBytes);
  }
  if (auto problem = CUpLoadPic::CheckHeader(header)) {
    throw OldFileError("picture at offset " + std::to_string(r.fileOffset()) + ": " + *problem);
  }
  const size_t rowBytes = fileLength - kBitmapFileHeaderSize - CUpLoadPic::kBitmapInfoSize;
  if (rowBytes < header.imageSize) {
    throw OldFileError("picture at offset " + std::to_string(r.fileOffset()) + " holds " +
                       std::to_string(rowBytes) + " bytes of rows, its header needs " +
                       std::to_string(header.imageSize));
  }
  WriteBase(ar, ComponentKind::Picture, r);
  ar.Bytes(info);
  ar.Bytes(r.Span(kRowsAt, header.imageSize));  // bytes past the rows are no part of the picture
  ar.Zeros(CUpLoadPic::kReservedBytes);
}

void WriteDynamicText(ArchiveWriter& ar, const OldBytes& r, const Rules& rules) {
  const size_t oldRows = r.B(kDynamicCountOffset);
  const auto rowAt = [](size_t i) { return kDynamicRowsOffset + kDynamicRowSize * i; };
  WriteBase(ar, ComponentKind::DynamicText, r);
  ar.U8(r.B(8));                        // doubleSize
  ar.U8(r.B(9));                        // inverse
  ar.U8(rules.Station(r.B(14)));        // station
  ar.U8(rules.RegisterArea(r.B(18)));   // areaIndex
  ar.U16(rules.Register(r.D(22)));      // address
  ar.U8(1);                             // regCount
  ar.U8(r.B(26));                       // decimalMode
  ar.Count(CDynamic::kRows);            // texts
  for (size_t i = 0; i < CDynamic::kRows; ++i) {
    ar.String(i < oldRows ? r.Text(rowAt(i), rowAt(i) + 1, kTextCapacity) : std::string());
  }
  ar.Count(CDynamic::kRows);  // values
  for (size_t i = 0; i < CDynamic::kRows; ++i) ar.I32(i < oldRows ? static_cast<int32_t>(i + 1) : 0);
  ar.Count(CDynamic::kRows);  // valueStrings
  for (size_t i = 0; i < CDynamic::kRows; ++i) ar.String(i < oldRows ? std::to_string(i + 1) : std::string());
  ar.U8(0);  // subAddress
  ar.Zeros(CDynamic::kReservedBytes);
}

using RecordWriter = void (*)(ArchiveWriter&, const OldBytes&, const Rules&);

struct KindPass {
  OldKind oldKind;
  const char* className;
  RecordWriter write;
};

// One pass over a screen's records per kind, in this order.
constexpr std::array<KindPass, 8> kPasses = {{
    {OldKind::Text, "CChars", WriteText},
    {OldKind::Register, "CRegister", WriteRegister},
    {OldKind::Light, "CLight", WriteLight},
    {OldKind::FunctionKey, "CFunction", WriteFunctionKey},
    {OldKind::Bar, "CBar", WriteBar},
    {OldKind::Trend, "CTide", WriteTrend},
    {OldKind::Picture, "CUpLoadPic", WritePicture},
    {OldKind::DynamicText, "CDynamic", WriteDynamicText},
}};

// The version-1 header: offsets 0..29, the reserved block, the screen count.
void WriteHeader(ArchiveWriter& ar, const OldProject& old, const Rules& rules) {
  const OldBytes& h = old.header;
  ar.Bytes(kProjectFileStart);
  ar.U8(kConvertedVersion);
  ar.U8(kCompatFlag);
  ar.U16(0);                                            // current screen index
  ar.U8(rules.protocol());
  ar.U16(h.W(25));                                      // password
  ar.U16(h.W(21));                                      // initialScreen
  ar.U8(rules.Station(h.B(50)));                        // controlStation
  ar.U16(rules.Register(h.W(58)));                      // controlRegister
  ar.U8(rules.IsProtocol2() ? 1 : 0);                   // controlArea
  ar.U16(h.W(72));                                      // saverScreen
  ar.U8(h.B(67));                                       // saverTime
  ar.U8(ConvertOldStatusControl(h.B(49)));              // statusControl
  ar.U8(BaudIndexForOldCode(rules.protocol(), h.B(45)));  // baudIndex
  ar.U8(Not(h.B(47)));                                  // dataBitsIndex: old 0 means 8 bits
  // Stop bits: old 0 means 2 bits. Bit 7 stays clear: no link type follows.
  ar.U8(Not(h.B(48)));
  ar.U8(h.B(46));                                       // parityIndex
  ar.U8(h.B(17));                                       // plcStation
  ar.U8(rules.IsProtocol2() ? 2 : 1);                   // statusStride
  ar.U8(Not(h.B(71)));                                  // saverAction: old 0 means show a screen
  ar.Zeros(kHeaderReservedBytes);
  ar.Count(old.screens.size());
}

void WriteScreen(ArchiveWriter& ar, const OldScreen& screen, const Rules& rules) {
  const OldBytes& s = screen.record;
  ar.ObjectTag("CMainView");
  ar.U16(s.W(0));                                  // number
  ar.String(s.Text(2, 5, kDescriptionCapacity));   // description
  ar.U16(s.W(45));                                 // upScreen
  ar.U16(s.W(47));                                 // downScreen
  ar.Zeros(kScreenReservedBytes);
  ar.Count(screen.components.size());
  for (const KindPass& pass : kPasses) {
    for (const OldComponent& c : screen.components) {
      if (c.kind != pass.oldKind) continue;
      ar.ObjectTag(pass.className);
      pass.write(ar, c.record, rules);
    }
  }
}

void WriteAlarmList(ArchiveWriter& ar, const OldProject& old, const Rules& rules) {
  const OldBitAddress start = rules.Bit(old.header.D(41));
  ar.U8(rules.Station(old.header.B(33)));  // station
  ar.U16(start.word);                      // address
  ar.U8(start.bit);                        // subAddress
  ar.U8(0);                                // areaIndex
  ar.U8(0);                                // bitOffset
  ar.Zeros(CAlarmList::kReservedBytes);
  ar.Count(old.alarms.size());
  for (const OldBytes& entry : old.alarms) ar.String(entry.Text(0, 1, kTextCapacity));
}

}  // namespace

Result<std::vector<uint8_t>> ConvertOldProject(std::span<const uint8_t> oldFile) {
  auto old = ParseOldProject(oldFile);
  if (!old) return Error{old.error()};
  try {
    const Rules rules(ProtocolForOldType(old->header.B(13)));
    ArchiveWriter ar;
    WriteHeader(ar, *old, rules);
    for (const OldScreen& screen : old->screens) WriteScreen(ar, screen, rules);
    WriteAlarmList(ar, *old, rules);
    ar.Zeros(kTrailingZeros);
    return ar.Take();
  } catch (const OldFileError& e) {
    return Error{msg::WithReason(msg::kOldFileInvalid.str(), e.what())};
  }
}

}  // namespace pv570
