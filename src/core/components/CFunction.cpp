#include "core/components/CFunction.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordVersion.h"

namespace pv570 {

CFunction::CFunction(const ProtocolProfile& protocol) : CLightFunc(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::FunctionKey);
  face = kDefaultFace;
  action = static_cast<uint8_t>(protocol.code == 1 ? KeyAction::ScreenJump : KeyAction::SetCoil);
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
  MoveToDots();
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

void CFunction::FromJson(const Json& j) {
  CLightFunc::FromJson(j);
  JsonGet(j, "hand", hand);
  JsonGet(j, "hidden", hidden);
  JsonGet(j, "password", password);
  JsonGet(j, "action", action);
  JsonGet(j, "coilOp", coilOp);
  JsonGet(j, "jumpTarget", jumpTarget);
  JsonGet(j, "screenNo", screenNo);
  JsonGet(j, "value", value);
  JsonGet(j, "valueFormat", valueFormat);
  JsonGet(j, "signedValue", signedValue);
  JsonGet(j, "paramIndex", paramIndex);
  JsonGet(j, "paramWord", paramWord);
  JsonGet(j, "regParamType", regParamType);
  JsonGet(j, "coilParamType", coilParamType);
  DeriveUnstoredFlags();
  MoveToDots();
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

void CFunction::MoveTo(int32_t left, int32_t top) {
  const int32_t side = kImagePixels * SizeFactor();
  const int32_t width = hand != 0 ? 2 * side : side;
  rect = {left, top, left + width, top + side};
}

}  // namespace pv570
