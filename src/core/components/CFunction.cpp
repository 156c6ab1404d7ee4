#include "core/components/CFunction.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include <algorithm>
#include <array>

#include "core/Messages.h"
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

size_t ImageListPosition(std::vector<uint8_t>& imageList, uint8_t symbol) {
  auto it = std::find(imageList.begin(), imageList.end(), symbol);
  if (it != imageList.end()) return static_cast<size_t>(it - imageList.begin());
  imageList.push_back(symbol);
  return imageList.size() - 1;
}

}  // namespace

CFunction::CFunction(const ProtocolProfile& protocol) : CLightFunc(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::FunctionKey);
  face = kDefaultFace;
  action = static_cast<uint8_t>(protocol.newKeyJumpsToScreen ? KeyAction::ScreenJump : KeyAction::SetCoil);
}

CFunction::CFunction(const ProtocolProfile& protocol, Point at) : CFunction(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

std::unique_ptr<CBase> CFunction::Clone() const {
  auto copy = std::make_unique<CFunction>(*this);
  copy->ClearRecord();
  return copy;
}

void CFunction::Serialize(ArchiveWriter& ar) const {
  CLightFunc::Serialize(ar);
  ar.U8(hand);
  ar.U8(hidden);
  ar.U8(password);
  ar.U8(action);
  ar.U8(coilOp);
  ar.U8(jumpTarget);
  ar.U16(screenNo);
  ar.I32(value);
  ar.U8(valueFormat);
  ar.U8(signedValue);
  ar.U8(paramIndex);
  ar.U16(paramWord);
  ar.U8(regParamType);
  ar.U8(coilParamType);
  ar.Zeros(kReservedBytes);
}

void CFunction::Serialize(ArchiveReader& ar) {
  CLightFunc::Serialize(ar);
  hand = ar.U8();
  hidden = ar.U8();
  password = ar.U8();
  action = ar.U8();
  coilOp = ar.U8();
  jumpTarget = ar.U8();
  screenNo = ar.U16();
  value = ar.I32();
  valueFormat = ar.U8();
  signedValue = ar.U8();
  if (HasParamFields(ar.fileVersion)) {
    paramIndex = ar.U8();
    paramWord = ar.U16();
    regParamType = ar.U8();
    coilParamType = ar.U8();
  }
  ar.Skip(kReservedBytes);
  DeriveUnstoredFlags();
}

void CFunction::ToJson(Json& j) const {
  CLightFunc::ToJson(j);
  j["hand"] = hand;
  j["hidden"] = hidden;
  j["password"] = password;
  j["action"] = action;
  j["coilOp"] = coilOp;
  j["jumpTarget"] = jumpTarget;
  j["screenNo"] = screenNo;
  j["value"] = value;
  j["valueFormat"] = valueFormat;
  j["signedValue"] = signedValue;
  j["paramIndex"] = paramIndex;
  j["paramWord"] = paramWord;
  j["regParamType"] = regParamType;
  j["coilParamType"] = coilParamType;
}

void CFunction::ReadJson(JsonObjectIn& in) {
  CLightFunc::ReadJson(in);
  in.Int("hand", hand);
  in.Int("hidden", hidden);
  in.Int("password", password);
  in.Int("action", action);
  in.Int("coilOp", coilOp);
  in.Int("jumpTarget", jumpTarget);
  in.Int("screenNo", screenNo);
  in.Int("value", value);
  in.Int("valueFormat", valueFormat);
  in.Int("signedValue", signedValue);
  in.Int("paramIndex", paramIndex);
  in.Int("paramWord", paramWord);
  in.Int("regParamType", regParamType);
  in.Int("coilParamType", coilParamType);
  DeriveUnstoredFlags();
}

void CFunction::SetDecimalMode(uint8_t choice, int which) {
  switch (which) {
    case 1: action = choice; break;
    case 2: coilOp = choice; break;
    case 3: jumpTarget = choice; break;
    default: break;
  }
}

void CFunction::SetValueFormat(uint8_t format) {
  valueFormat = format;
  signedValue = format == kValueSigned ? 1 : 0;
  DeriveUnstoredFlags();
}

void CFunction::DeriveUnstoredFlags() {
  hexValue = valueFormat == kValueHex ? 1 : 0;
  signedFlag = valueFormat == kValueSigned ? 1 : 0;
}

Rect CFunction::RectAt(int32_t left, int32_t top) const {
  const int32_t side = kImagePixels * SizeFactor();
  const int32_t width = hand != 0 ? 2 * side : side;
  return {left, top, left + width, top + side};
}

std::optional<uint8_t> CFunction::KeyCode(uint8_t keyNumber) {
  if (keyNumber >= kKeyCodes.size()) return std::nullopt;
  return kKeyCodes[keyNumber];
}

void CFunction::CalcRecordLength() { recordLength = static_cast<uint16_t>(kImagesAt + 1 + (hand != 0 ? 1 : 0)); }

void CFunction::BuildRecord(RecordContext& context) {
  CLightFunc::BuildRecord(context);
  const ProtocolProfile& protocol = context.protocol;
  const bool byParameter = protocol.code == kParamProtocol;
  if (password != 0) context.flags.passwordUsed = true;

  record[2] = static_cast<uint8_t>(FlagBit(inverse, 0) | FlagBit(doubleSize, 1) | FlagBit(hidden, 2) |
                                   FlagBit(password, 6));
  record[9] = KeyCode(face).value_or(0);
  switch (Action()) {
    case KeyAction::SetCoil: {
      const AreaList areas = kCoilFromBitAreas.Contains(protocol.code) ? AreaList::Bit : AreaList::Third;
      const uint8_t typeCode = byParameter ? coilParamType : AreaTypeCode(protocol, areaIndex, areas);
      record[4] = typeCode;
      PutU16(record, 5, CoilAddress(protocol, paramWord));
      record[7] = ReadByteCount(typeCode, regCount);
      record[10] = static_cast<uint8_t>(coilOp + 1);
      PutI32(record, 11, value);
      break;
    }
    case KeyAction::ScreenJump:
      record[10] = static_cast<uint8_t>(kScreenJumpCode + jumpTarget);
      PutU16(record, 13, screenNo);
      break;
    case KeyAction::SetRegister: {
      const uint8_t typeCode = byParameter ? regParamType : AreaTypeCode(protocol, areaIndex, AreaList::Register);
      record[4] = typeCode;
      PutU16(record, 5, byParameter ? paramWord : address);
      record[7] = ReadByteCount(typeCode, regCount);
      record[10] = kSetRegisterCode;
      PutI32(record, 11, value);
      break;
    }
  }
  record[kImageCountAt] = static_cast<uint8_t>(2 * (recordLength - kImagesAt));
}

Status CFunction::EncodeText(CompileTables& tables) {
  if (!KeyCode(face)) return Error{msg::KeyNumberInvalid(face)};
  size_t at = kImagesAt;
  if (hand != 0) record[at++] = static_cast<uint8_t>(ImageListPosition(tables.imageList, kHandSymbol));
  record[at] = static_cast<uint8_t>(ImageListPosition(tables.imageList, face));
  return {};
}

void CFunction::RelocateText(uint16_t& offset) {
  const size_t images = record.size() > kImageCountAt ? record[kImageCountAt] / 2u : 0;
  for (size_t i = kImagesAt; i < kImagesAt + images && i < record.size(); ++i) {
    record[i] = static_cast<uint8_t>(record[i] + (offset & 0xFF));
  }
}

}  // namespace pv570
