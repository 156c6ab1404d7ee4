// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CChars: the static text ("文字", kind 1). A fixed GBK text of up to 24
// bytes (a Chinese character counts 2) at a dot position on the LCD,
// optionally double size ("倍角") and inverse ("反相"). It has no PLC
// address: the address fields keep their defaults and are never stored.
//
// File record: base record (kind, x, y), doubleSize, inverse, text (archive
// string), 50 reserved zero bytes. Same in every file version.
//
// On the canvas one byte of text takes one 18 x 36 pixel cell (8 x 16 dots),
// twice that in both directions with "倍角".

#include <cstdint>
#include <memory>
#include <string>

#include "core/components/CBase.h"
#include "core/components/DescribedComponent.h"
#include "core/components/TextGeometry.h"

namespace pv570 {

class CChars final : public DescribedComponent<CChars, CBase> {
 public:
  static constexpr int kReservedBytes = 50;
  // What the text page lets the user type.
  static constexpr int kMaxTextBytes = 24;

  // The archive factory's object: base defaults, empty text.
  explicit CChars(const ProtocolProfile& protocol);
  // A new text at a canvas point (pixels), taken to the nearest dot.
  CChars(const ProtocolProfile& protocol, Point at, std::string gbkText);

  static constexpr const char* kClassName = "CChars";
  static constexpr ComponentKind kKind = ComponentKind::Text;
  bool operator==(const CChars&) const = default;


  // TextLength() cells wide.
  Rect RectAt(int32_t left, int32_t top) const override;

  // Download record, textLength + 4 bytes: x, y, attributes (bit 0 inverse,
  // bit 1 double size), textLength, then the encoded text (TextEncode, base
  // 0), which RelocateText later moves past the glyphs in front of the
  // Chinese ones. EncodeText fails for a character the panel cannot show and
  // for a text of more than 255 bytes, which its length byte cannot count.
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;
  Status EncodeText(DownloadRecord& out, CompileTables& tables) const override;
  void RelocateText(DownloadRecord& out, uint16_t& offset) const override;

  // Byte length of `text` (TextByteLength: 255 at most).
  uint8_t TextLength() const { return TextByteLength(text); }
  // GBK bytes.
  std::string text;
  // The stored fields, in file order (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBase::DescribeFields(self, d);
    d.Field("doubleSize", self.doubleSize);
    d.Field("inverse", self.inverse);
    d.Text("text", self.text);
    d.Reserved(kReservedBytes);
  }
};

}  // namespace pv570
