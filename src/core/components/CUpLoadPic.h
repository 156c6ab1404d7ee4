// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CUpLoadPic: a picture ("图片", kind 5). A monochrome image of at most
// 192 x 64 dots, converted once from a bitmap (light pixels become lit dots)
// and kept as a 1-bit device-independent bitmap: a 40-byte information
// header, a two-entry colour table (0 black, 1 white) and the rows
// bottom-up, each `Stride` bytes long, bit 7 of a byte the leftmost dot,
// 1 a lit dot. It has no PLC address and no text.
//
// File record: base record (kind, x, y), bitmapInfo (48 bytes: header and
// colour table), the rows (the header's image size, H x stride bytes), 20
// reserved zero bytes. Same in every file version. A record whose header is
// not a 1-bit uncompressed bitmap of 1..192 x 1..64 dots with an image size
// of H x stride is damaged and refused (ArchiveError).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/components/CBase.h"
#include "core/components/DescribedComponent.h"

namespace pv570 {

// The 40-byte bitmap information header (little-endian in the file).
struct BitmapHeader {
  static constexpr size_t kSize = 40;

  uint32_t headerSize = kSize;
  int32_t width = 0;
  int32_t height = 0;  // positive: rows bottom-up
  uint16_t planes = 1;
  uint16_t bitCount = 1;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  int32_t xResolution = 0;
  int32_t yResolution = 0;
  uint32_t coloursUsed = 0;
  uint32_t importantColours = 0;

  static BitmapHeader Decode(std::span<const uint8_t, kSize> bytes);
  void EncodeInto(std::span<uint8_t, kSize> bytes) const;
  bool operator==(const BitmapHeader&) const = default;
};

class CUpLoadPic final : public DescribedComponent<CUpLoadPic, CBase> {
 public:
  static constexpr int kReservedBytes = 20;
  static constexpr size_t kBitmapInfoSize = 48;
  static constexpr int kMaxWidth = kLcdWidth;
  static constexpr int kMaxHeight = kLcdHeight;
  using BitmapInfoBytes = std::array<uint8_t, kBitmapInfoSize>;

  // The archive factory's object: base defaults, captured, no image yet
  // (reading a record or FromJson gives it one).
  explicit CUpLoadPic(const ProtocolProfile& protocol);

  // A new picture at a canvas point (pixels, taken to the nearest dot),
  // captured from a decoded bitmap: `rgb` holds width x height pixels, rows
  // from the top, 3 bytes (R, G, B) each. A pixel is a lit dot when
  // (R + G + B) / 3 (integer division) is more than 128. Refuses a bitmap
  // wider than 192 or higher than 64 (msg::kBitmapTooLarge) and an empty
  // or inconsistent one (msg::kBitmapOpenError).
  static Result<std::unique_ptr<CUpLoadPic>> FromPixels(const ProtocolProfile& protocol, Point at, int width,
                                                        int height, std::span<const uint8_t> rgb);

  static constexpr const char* kClassName = "CUpLoadPic";
  static constexpr ComponentKind kKind = ComponentKind::Picture;
  bool operator==(const CUpLoadPic&) const = default;

  // The stored fields, in file order (FieldDescription.h): the image is
  // encoded by the picture itself (the Special part below).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBase::DescribeFields(self, d);
    d.Special(self);
    d.Reserved(kReservedBytes);
  }
  // The image in the file: bitmapInfo, then the rows. A header that is not a
  // picture's is refused (ArchiveError) before anything is allocated.
  void WriteSpecial(ArchiveWriter& ar) const;
  void ReadSpecial(ArchiveReader& ar);
  // "width", "height" and "rows" (strings of '#' lit and '.' unlit, top row
  // first). Header or colour table bytes other than the standard ones are
  // kept as "bitmapInfo" (hex), set padding bits past the width as "bits"
  // (hex of the whole row block), so every record converts back unchanged.
  // Reading refuses anything that is not a valid picture, naming the field.
  void SpecialToJson(Json& j) const;
  void ReadSpecialJson(JsonObjectIn& in);

  // W x H dots at 2.25 pixels per dot.
  Rect RectAt(int32_t left, int32_t top) const override;

  // Download record, 9 bytes: x, y, 0, width, height (low bytes), the
  // address of the picture's column data (high byte first), 0, 0.
  // EncodeText appends the column data to the compile's picture data;
  // RelocateText writes the running picture-data address it is given into
  // the record and advances it by the data's length (kept in the
  // DownloadRecord by EncodeText).
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;
  Status EncodeText(DownloadRecord& out, CompileTables& tables) const override;
  void RelocateText(DownloadRecord& out, uint16_t& offset) const override;

  // The picture in the LCD's page format: bands of 8 rows from the top (the
  // last one may be shorter), each band one byte per column from left to
  // right, bit b the dot of row 8 x band + b. ceil(H / 8) x W bytes.
  std::vector<uint8_t> ColumnData() const;

  int32_t Width() const { return header.width; }
  int32_t Height() const { return header.height; }
  // Bytes per row: ((W + 31) / 32) x 4.
  int32_t Stride() const { return StrideOf(header.width); }
  static int32_t StrideOf(int32_t width) { return (width + 31) / 32 * 4; }
  // The dot at (row from the top, column); false outside the picture.
  bool Dot(int32_t row, int32_t column) const;

  const BitmapHeader& Header() const { return header; }
  const std::vector<uint8_t>& Bits() const { return bits; }
  const BitmapInfoBytes& BitmapInfo() const { return bitmapInfo; }
  // The header and colour table a picture of this size is written with.
  static BitmapInfoBytes StandardBitmapInfo(int32_t width, int32_t height);
  // Why a header cannot be a picture's, or nullopt when it can.
  static std::optional<std::string> CheckHeader(const BitmapHeader& h);

  // 1 once `bits` hold the picture (always, in this program: a picture is
  // captured when it is made).
  uint8_t captured = 1;

 private:
  // Takes a header already checked, and rows of its image size.
  void SetImage(const BitmapInfoBytes& info, std::vector<uint8_t> rows);
  void SetDot(int32_t row, int32_t column, bool lit);

  BitmapHeader header;
  // Rows bottom-up, H x Stride() bytes.
  std::vector<uint8_t> bits;
  BitmapInfoBytes bitmapInfo{};
};

}  // namespace pv570
