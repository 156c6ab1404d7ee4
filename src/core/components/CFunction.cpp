// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CFunction.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include <algorithm>
#include <array>

#include "core/components/ComponentMessages.h"
#include "core/components/RecordBytes.h"
#include "core/components/RecordVersion.h"
#include "core/datafiles/KeySymbolGlyphs.h"
#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {

namespace {

// Key codes of the key list, by key number.
constexpr std::array<uint8_t, 20> kKeyCodes = {0, 4, 6, 2, 3, 5, 7, 1, 10, 13, 12, 11, 18, 19, 14, 15, 16, 17, 9, 8};

// Protocols whose set-coil keys take their area from the bit area list
// rather than the third one.
constexpr ProtocolSet kCoilFromBitAreas = {19, 20, 23, 24, 25, 28, 37};

// Action codes of the record.
constexpr uint8_t kScreenJumpCode = 0x80;
constexpr uint8_t kSetRegisterCode = 5;

// Where the image list positions start, after the count of byte 15.
constexpr size_t kImageCountAt = 15;
constexpr size_t kImagesAt = 16;

// Returns the index of `symbol` in the compile's shared image list and appends it when absent, so
// each image is listed once and keys with the same face share a position. For example, with the
// list {2, 20}, symbol 20 gives 1, and symbol 6 is appended and gives 2.
size_t ImageListPosition(std::vector<uint8_t>& imageList, uint8_t symbol) {
  auto it = std::find(imageList.begin(), imageList.end(), symbol);
  if (it != imageList.end()) return static_cast<size_t>(it - imageList.begin());
  imageList.push_back(symbol);
  return imageList.size() - 1;
}

}  // namespace

// A new key's action depends on the protocol: a screen jump where `newKeyJumpsToScreen` is set,
// otherwise a set coil.
CFunction::CFunction(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::FunctionKey);
  face = kDefaultFace;
  action = static_cast<uint8_t>(protocol.newKeyJumpsToScreen ? KeyAction::ScreenJump : KeyAction::SetCoil);
}

// Takes the protocol's defaults from the first constructor before placing the key.
CFunction::CFunction(const ProtocolProfile& protocol, Point at) : CFunction(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

void CFunction::SetValueFormat(uint8_t format) {
  valueFormat = format;
  // Any format other than signed clears the flag, so hex (1) gives 0 just as unsigned does.
  signedValue = format == kValueSigned ? 1 : 0;
}

Rect CFunction::RectAt(int32_t left, int32_t top) const {
  const int32_t side = kImagePixels * SizeFactor();
  // The hand doubles the width on top of "倍角". For example, with both set the side is 72 and the
  // width 144.
  const int32_t width = hand != 0 ? 2 * side : side;
  return {left, top, left + width, top + side};
}

std::optional<uint8_t> CFunction::KeyCode(uint8_t keyNumber) {
  // Key numbers index kKeyCodes: key 2 gives code 6. Any number from 20 up has no code.
  if (keyNumber >= kKeyCodes.size()) return std::nullopt;
  return kKeyCodes[keyNumber];
}

void CFunction::CalcRecordLength(DownloadRecord& out) const {
  // There are 16 fixed bytes and then one image position per image: 17 bytes for the key alone, 18
  // with the hand.
  out.recordLength = static_cast<uint16_t>(kImagesAt + 1 + (hand != 0 ? 1 : 0));
}

void CFunction::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CLightFunc::BuildRecord(out, context);
  const ProtocolProfile& protocol = context.protocol;
  const bool byParameter = protocol.code == kParamProtocol;
  // This marks the compile as using the panel password, for any non-zero `password`.
  if (password != 0) context.flags.passwordUsed = true;

  out.record[2] = static_cast<uint8_t>(FlagBit(inverse, 0) | FlagBit(doubleSize, 1) | FlagBit(hidden, 2) |
                                   FlagBit(password, 6));
  // An unknown key number writes 0 here, and EncodeText rejects the same number.
  out.record[9] = KeyCode(face).value_or(0);
  switch (Action()) {
    case KeyAction::SetCoil: {
      // The protocols in kCoilFromBitAreas take the type code from the bit area list, and all
      // others from the third one.
      const AreaList areas = kCoilFromBitAreas.Contains(protocol.code) ? AreaList::Bit : AreaList::Third;
      const uint8_t typeCode = byParameter ? coilParamType : AreaTypeCode(protocol, areaIndex, areas);
      out.record[4] = typeCode;
      PutU16(out.record, 5, CoilAddress(protocol, paramWord));
      out.record[7] = ReadByteCount(typeCode, regCount);
      // The 0-based coilOp becomes the 1-based action code: ON 0 is sent as 1.
      out.record[10] = static_cast<uint8_t>(coilOp + 1);
      PutI32(out.record, 11, value);
      break;
    }
    case KeyAction::ScreenJump:
      // The action code is 0x80 for a screen, 0x81 for the alarm list and 0x82 for the time/date
      // screen. Only screenNo follows it; bytes 4..7 and 11, 12 are not set.
      out.record[10] = static_cast<uint8_t>(kScreenJumpCode + jumpTarget);
      PutU16(out.record, 13, screenNo);
      break;
    case KeyAction::SetRegister: {
      const uint8_t typeCode = byParameter ? regParamType : AreaTypeCode(protocol, areaIndex, AreaList::Register);
      out.record[4] = typeCode;
      // Set register sends paramWord directly under protocol 31 and the plain address otherwise,
      // without the bit arithmetic of CoilAddress.
      PutU16(out.record, 5, byParameter ? paramWord : address);
      out.record[7] = ReadByteCount(typeCode, regCount);
      out.record[10] = kSetRegisterCode;
      PutI32(out.record, 11, value);
      break;
    }
  }
  // The count is twice the number of images: 18 bytes give 2 x (18 - 16) = 4, and 17 bytes give 2.
  out.record[kImageCountAt] = static_cast<uint8_t>(2 * (out.recordLength - kImagesAt));
}

Status CFunction::EncodeText(DownloadRecord& out, CompileTables& tables) const {
  // The key number is checked before any image is added to the shared list.
  if (!KeyCode(face)) return Error{msg::KeyNumberInvalid(face)};
  size_t at = kImagesAt;
  // The hand comes first, so with the hand the key's position sits at byte 17.
  if (hand != 0) out.record[at++] = static_cast<uint8_t>(ImageListPosition(tables.imageList, kHandSymbol));
  out.record[at] = static_cast<uint8_t>(ImageListPosition(tables.imageList, face));
  return {};
}

void CFunction::RelocateText(DownloadRecord& out, uint16_t& offset) const {
  // The image count is read back from byte 15 and halved. The bounds checks keep a short record
  // from being indexed past its end.
  const size_t images = out.record.size() > kImageCountAt ? out.record[kImageCountAt] / 2u : 0;
  for (size_t i = kImagesAt; i < kImagesAt + images && i < out.record.size(); ++i) {
    // Only the low byte of the base is added, and the sum wraps at 256. For example, base 0x0134
    // with position 2 gives 0x36.
    out.record[i] = static_cast<uint8_t>(out.record[i] + (offset & 0xFF));
  }
}

}  // namespace pv570
