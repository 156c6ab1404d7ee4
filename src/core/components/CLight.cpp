// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CLight.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordBytes.h"
#include "core/components/RecordVersion.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {

// A new light uses shape 0 (round) and bit 0.
CLight::CLight(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Light);
  face = 0;
  bitOffset = 0;
  if (protocol.code == kParamProtocol) {
    // The low byte of paramWord matches `address`, so under protocol 31 both start at 1.
    paramWord = 0x0101;  // group "RC", address 1
    address = 1;
    subAddress = 1;
  }
}

CLight::CLight(const ProtocolProfile& protocol, Point at) : CLight(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

Rect CLight::RectAt(int32_t left, int32_t top) const {
  const int32_t side = kImagePixels * SizeFactor();
  return {left, top, left + side, top + side};
}

void CLight::CalcRecordLength(DownloadRecord& out) const { out.recordLength = 12; }

void CLight::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CLightFunc::BuildRecord(out, context);
  const uint8_t typeCode =
      context.protocol.code == kParamProtocol ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Third);
  // Any non-zero `inverse` counts as negative logic.
  const auto logic = static_cast<uint8_t>(inverse != 0 ? 1 : 0);
  out.record[2] = static_cast<uint8_t>(FlagBit(doubleSize, 1));
  out.record[4] = typeCode;
  PutU16(out.record, 5, CoilAddress(context.protocol, paramWord));
  out.record[7] = ReadByteCount(typeCode, regCount);
  out.record[9] = bitOffset;
  // The glyph is face x 2 + logic. For example, a square lamp (face 1) with positive logic gives
  // byte 10 = 2 (unlit) and byte 11 = 3 (lit). Negative logic swaps the two.
  out.record[10] = static_cast<uint8_t>(face * 2 + logic);
  out.record[11] = static_cast<uint8_t>(face * 2 + (logic ^ 1));
}

}  // namespace pv570
