#include "core/components/CLight.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordBytes.h"
#include "core/components/RecordVersion.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {

CLight::CLight(const ProtocolProfile& protocol) : CLightFunc(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Light);
  face = 0;
  bitOffset = 0;
  if (protocol.code == kParamProtocol) {
    paramWord = 0x0101;  // group "RC", address 1
    address = 1;
    subAddress = 1;
  }
}

CLight::CLight(const ProtocolProfile& protocol, Point at) : CLight(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

std::unique_ptr<CBase> CLight::Clone() const {
  auto copy = std::make_unique<CLight>(*this);
  copy->ClearRecord();
  return copy;
}

void CLight::Serialize(ArchiveWriter& ar) const {
  CLightFunc::Serialize(ar);
  ar.U8(bitOffset);
  ar.U8(paramIndex);
  ar.U8(paramType);
  ar.U16(paramWord);
  ar.Zeros(kReservedBytes);
}

void CLight::Serialize(ArchiveReader& ar) {
  CLightFunc::Serialize(ar);
  bitOffset = ar.U8();
  if (HasParamFields(ar.fileVersion)) {
    paramIndex = ar.U8();
    paramType = ar.U8();
    paramWord = ar.U16();
  }
  ar.Skip(kReservedBytes);
}

void CLight::ToJson(Json& j) const {
  CLightFunc::ToJson(j);
  j["bitOffset"] = bitOffset;
  j["paramIndex"] = paramIndex;
  j["paramType"] = paramType;
  j["paramWord"] = paramWord;
}

void CLight::ReadJson(JsonObjectIn& in) {
  CLightFunc::ReadJson(in);
  in.Int("bitOffset", bitOffset);
  in.Int("paramIndex", paramIndex);
  in.Int("paramType", paramType);
  in.Int("paramWord", paramWord);
}

Rect CLight::RectAt(int32_t left, int32_t top) const {
  const int32_t side = kImagePixels * SizeFactor();
  return {left, top, left + side, top + side};
}

void CLight::CalcRecordLength() { recordLength = 12; }

void CLight::BuildRecord(RecordContext& context) {
  CLightFunc::BuildRecord(context);
  const uint8_t typeCode =
      context.protocol.code == kParamProtocol ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Third);
  const auto logic = static_cast<uint8_t>(inverse != 0 ? 1 : 0);
  record[2] = static_cast<uint8_t>(FlagBit(doubleSize, 1));
  record[4] = typeCode;
  PutU16(record, 5, CoilAddress(context.protocol, paramWord));
  record[7] = ReadByteCount(typeCode, regCount);
  record[9] = bitOffset;
  record[10] = static_cast<uint8_t>(face * 2 + logic);
  record[11] = static_cast<uint8_t>(face * 2 + (logic ^ 1));
}

}  // namespace pv570
