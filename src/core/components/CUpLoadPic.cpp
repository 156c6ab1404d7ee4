// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CUpLoadPic.h"

#include <algorithm>
#include <utility>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/archive/JsonFields.h"
#include "core/archive/JsonMessages.h"
#include "core/components/ComponentMessages.h"
#include "core/components/RecordBytes.h"

namespace pv570 {

namespace {

// Reads four bytes, least significant first: bytes 01 02 03 04 give 0x04030201. The caller keeps
// at + 3 inside the span.
uint32_t GetLe32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
// Two bytes, least significant first; the sum is formed as int and cut back to 16 bits.
uint16_t GetLe16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Writes the inverse of GetLe32, lowest byte first, so Decode after EncodeInto returns the same
// header.
void PutLe32(std::span<uint8_t> b, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutLe16(std::span<uint8_t> b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The download record: x, y, 0, W, H, data address, 0, 0.
constexpr uint16_t kRecordLength = 9;
// Record bytes 5 and 6 hold the picture data address; BuildRecord leaves them, and RelocateText
// fills them once the address is known.
constexpr size_t kDataAddressAt = 5;

// In the JSON rows, '#' is a lit dot and '.' an unlit one.
constexpr char kLit = '#';
constexpr char kUnlit = '.';

// The picture's rows from "rows": equal, non-empty strings of '#' and '.'.
std::optional<std::vector<std::string>> RowsFromJson(JsonObjectIn& in, const Json& j) {
  // The path is built once so that every refusal below names the same field.
  const std::string path = in.PathOf("rows");
  // An empty array is refused here, so callers may use rows.front() on any result.
  if (!j.is_array() || j.empty()) {
    in.Fail(msg::JsonPictureRowsInvalid(path));
    return std::nullopt;
  }
  std::vector<std::string> rows;
  for (const Json& row : j) {
    if (!row.is_string()) {
      in.Fail(msg::JsonPictureRowsInvalid(path));
      return std::nullopt;
    }
    rows.push_back(row.get<std::string>());
    // Each row is measured against the first, so the first row itself is tested only for emptiness
    // and for its characters.
    if (rows.back().size() != rows.front().size() || rows.back().empty() ||
        rows.back().find_first_not_of(std::string{kLit, kUnlit}) != std::string::npos) {
      in.Fail(msg::JsonPictureRowsInvalid(path));
      return std::nullopt;
    }
  }
  return rows;
}

}  // namespace

// Reads the fields at their fixed offsets in the 40-byte header; width, height and the resolutions
// are reinterpreted as signed.
BitmapHeader BitmapHeader::Decode(std::span<const uint8_t, kSize> b) {
  BitmapHeader h;
  h.headerSize = GetLe32(b, 0);
  h.width = static_cast<int32_t>(GetLe32(b, 4));
  h.height = static_cast<int32_t>(GetLe32(b, 8));
  h.planes = GetLe16(b, 12);
  h.bitCount = GetLe16(b, 14);
  h.compression = GetLe32(b, 16);
  h.imageSize = GetLe32(b, 20);
  h.xResolution = static_cast<int32_t>(GetLe32(b, 24));
  h.yResolution = static_cast<int32_t>(GetLe32(b, 28));
  h.coloursUsed = GetLe32(b, 32);
  h.importantColours = GetLe32(b, 36);
  return h;
}

void BitmapHeader::EncodeInto(std::span<uint8_t, kSize> b) const {
  PutLe32(b, 0, headerSize);
  PutLe32(b, 4, static_cast<uint32_t>(width));
  PutLe32(b, 8, static_cast<uint32_t>(height));
  PutLe16(b, 12, planes);
  PutLe16(b, 14, bitCount);
  PutLe32(b, 16, compression);
  PutLe32(b, 20, imageSize);
  PutLe32(b, 24, static_cast<uint32_t>(xResolution));
  PutLe32(b, 28, static_cast<uint32_t>(yResolution));
  PutLe32(b, 32, coloursUsed);
  PutLe32(b, 36, importantColours);
}

// The header keeps its defaults (size 40, one plane, one bit, no compression) and only the size
// fields are set. For 100 x 64 dots the stride is (100 + 31) / 32 x 4 = 16, so the image size is
// 1024.
CUpLoadPic::BitmapInfoBytes CUpLoadPic::StandardBitmapInfo(int32_t width, int32_t height) {
  BitmapHeader h;
  h.width = width;
  h.height = height;
  h.imageSize = static_cast<uint32_t>(height * StrideOf(width));
  BitmapInfoBytes info{};
  h.EncodeInto(std::span<uint8_t, BitmapHeader::kSize>(info.data(), BitmapHeader::kSize));
  // Colour table (blue, green, red, reserved): entry 0 black, entry 1 white.
  std::fill_n(info.begin() + BitmapHeader::kSize + 4, 3, uint8_t{0xFF});
  return info;
}

// Tests run in order and the first failure is the one reported; planes, resolutions and colour
// counts are not tested.
std::optional<std::string> CUpLoadPic::CheckHeader(const BitmapHeader& h) {
  if (h.headerSize != BitmapHeader::kSize) {
    return msg::PictureHeaderSizeWrong(h.headerSize);
  }
  if (h.bitCount != 1) return msg::PictureBitsWrong(h.bitCount);
  if (h.compression != 0) return msg::PictureCompressed(h.compression);
  if (h.width < 1 || h.width > kMaxWidth || h.height < 1 || h.height > kMaxHeight) {
    return msg::PictureSizeWrong(h.width, h.height);
  }
  // The size has already been limited, so at most 64 x 24 = 1536 bytes are expected and the
  // product cannot overflow.
  const auto expected = static_cast<uint32_t>(h.height * StrideOf(h.width));
  if (h.imageSize != expected) {
    return msg::PictureDataSizeWrong(h.imageSize, expected);
  }
  return std::nullopt;
}

CUpLoadPic::CUpLoadPic(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Picture);
}

Result<std::unique_ptr<CUpLoadPic>> CUpLoadPic::FromPixels(const ProtocolProfile& protocol, Point at, int width,
                                                           int height, std::span<const uint8_t> rgb) {
  // The size limit is tested before the pixel count, so an oversize bitmap is reported as too
  // large even when its data is also inconsistent.
  if (width > kMaxWidth || height > kMaxHeight) return Error{msg::kBitmapTooLarge.str()};
  if (width < 1 || height < 1 || rgb.size() != size_t(width) * size_t(height) * 3) {
    return Error{msg::kBitmapOpenError.str()};
  }
  auto picture = std::make_unique<CUpLoadPic>(protocol);
  picture->x = PixelsToDots(at.x);
  picture->y = PixelsToDots(at.y);
  // The rows start all zero, padding included, and each dot is then set from its pixel.
  picture->SetImage(StandardBitmapInfo(width, height),
                    std::vector<uint8_t>(size_t(height) * size_t(StrideOf(width)), 0));
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      const uint8_t* p = &rgb[(size_t(row) * size_t(width) + size_t(column)) * 3];
      // Integer average: (200, 100, 50) gives 350 / 3 = 116, an unlit dot; pure white gives 255, a
      // lit one. SetDot turns the top-first pixel rows into bottom-up storage.
      picture->SetDot(row, column, (p[0] + p[1] + p[2]) / 3 > 128);
    }
  }
  picture->captured = 1;
  return picture;
}

void CUpLoadPic::SetImage(const BitmapInfoBytes& info, std::vector<uint8_t> rows) {
  bitmapInfo = info;
  // Width, Height and Stride are read from the header decoded here, so Dot and SetDot work only
  // after this call.
  header = BitmapHeader::Decode(std::span<const uint8_t, BitmapHeader::kSize>(info.data(), BitmapHeader::kSize));
  bits = std::move(rows);
}

bool CUpLoadPic::Dot(int32_t row, int32_t column) const {
  if (row < 0 || row >= Height() || column < 0 || column >= Width()) return false;
  // Storage is bottom-up: with a height of 64, row 0 is stored row 63. Column 10 is byte 1, bit 7
  // - 2 = 5.
  const size_t at = size_t(Height() - 1 - row) * size_t(Stride()) + size_t(column / 8);
  return ((bits[at] >> (7 - column % 8)) & 1) != 0;
}

void CUpLoadPic::SetDot(int32_t row, int32_t column, bool lit) {
  // Unlike Dot, there is no range check here; the callers loop only over the picture's own rows
  // and columns.
  const size_t at = size_t(Height() - 1 - row) * size_t(Stride()) + size_t(column / 8);
  const auto mask = static_cast<uint8_t>(0x80 >> (column % 8));
  bits[at] = static_cast<uint8_t>(lit ? bits[at] | mask : bits[at] & ~mask);
}

void CUpLoadPic::WriteSpecial(ArchiveWriter& ar) const {
  // Writes the 48 header and colour-table bytes, then the rows, in the order ReadSpecial reads
  // them.
  ar.Bytes(bitmapInfo);
  ar.Bytes(bits);
}

void CUpLoadPic::ReadSpecial(ArchiveReader& ar) {
  // The offset is taken before reading so the error can point at the start of the damaged image.
  const size_t at = ar.position();
  const std::vector<uint8_t> infoBytes = ar.Bytes(kBitmapInfoSize);
  BitmapInfoBytes info{};
  std::copy(infoBytes.begin(), infoBytes.end(), info.begin());
  const BitmapHeader h =
      BitmapHeader::Decode(std::span<const uint8_t, BitmapHeader::kSize>(info.data(), BitmapHeader::kSize));
  // Checked before anything is allocated: the header decides how much follows.
  if (auto problem = CheckHeader(h)) {
    throw ArchiveError("damaged picture at offset " + std::to_string(at) + ": " + *problem);
  }
  // Only a checked header reaches this read, so its image size equals height x stride, at most
  // 1536 bytes.
  std::vector<uint8_t> rows = ar.Bytes(h.imageSize);
  SetImage(info, std::move(rows));
}

void CUpLoadPic::SpecialToJson(Json& j) const {
  j["width"] = Width();
  j["height"] = Height();
  Json rows = Json::array();
  // Rows are written top first, each as one string of Width() characters.
  for (int32_t row = 0; row < Height(); ++row) {
    std::string line;
    for (int32_t column = 0; column < Width(); ++column) line += Dot(row, column) ? kLit : kUnlit;
    rows.push_back(line);
  }
  j["rows"] = rows;
  // The header is written only when it differs from the one ReadSpecialJson rebuilds by default,
  // which keeps ordinary pictures short.
  if (bitmapInfo != StandardBitmapInfo(Width(), Height())) {
    j["bitmapInfo"] = HexEncode(std::vector<uint8_t>(bitmapInfo.begin(), bitmapInfo.end()));
  }
  // Padding bits past the width are invisible, but belong to the record.
  bool padding = false;
  for (int32_t row = 0; row < Height() && !padding; ++row) {
    const size_t rowStart = size_t(row) * size_t(Stride());
    // The columns from the width up to the stride's last bit are padding: for a width of 100 with
    // stride 16, columns 100..127. The scan stops at the first set bit.
    for (int32_t column = Width(); column < Stride() * 8 && !padding; ++column) {
      padding = ((bits[rowStart + size_t(column / 8)] >> (7 - column % 8)) & 1) != 0;
    }
  }
  if (padding) j["bits"] = HexEncode(bits);
}

void CUpLoadPic::ReadSpecialJson(JsonObjectIn& in) {
  const Json* rowsField = in.Take("rows");
  // Without "rows", any other image key is refused, and so is a picture that has no image yet; a
  // picture that was read before keeps its image.
  if (rowsField == nullptr) {
    // A picture read before keeps its image; a new one has none to keep.
    for (const char* key : {"width", "height", "bitmapInfo", "bits"}) {
      if (in.Has(key)) in.Fail(msg::JsonFieldMissing(in.PathOf("rows")));
    }
    if (bits.empty()) in.Fail(msg::JsonFieldMissing(in.PathOf("rows")));
    return;
  }
  const auto rows = RowsFromJson(in, *rowsField);
  if (!rows) return;
  if (rows->size() > kMaxHeight || rows->front().size() > kMaxWidth) {
    in.Fail(msg::JsonPictureTooLarge(in.PathOf("rows")));
    return;
  }
  const auto height = static_cast<int32_t>(rows->size());
  const auto width = static_cast<int32_t>(rows->front().size());
  // These start as the rows' own size, and a width or height read from the JSON must equal it.
  int32_t givenWidth = width;
  int32_t givenHeight = height;
  in.Int("width", givenWidth);
  in.Int("height", givenHeight);
  if (!in.ok()) return;
  if (givenWidth != width || givenHeight != height) {
    // When both differ, "width" is the field named.
    in.Fail(msg::JsonPictureMismatch(in.PathOf(givenWidth != width ? "width" : "height")));
    return;
  }

  // The standard header and colour table are used unless "bitmapInfo" replaces them.
  BitmapInfoBytes info = StandardBitmapInfo(width, height);
  if (const Json* field = in.Take("bitmapInfo")) {
    std::vector<uint8_t> givenInfo;
    if (!ReadJsonHex(in.State(), *field, in.PathOf("bitmapInfo"), givenInfo)) return;
    if (givenInfo.size() != kBitmapInfoSize) {
      in.Fail(msg::JsonPictureMismatch(in.PathOf("bitmapInfo")));
      return;
    }
    std::copy(givenInfo.begin(), givenInfo.end(), info.begin());
  }
  const BitmapHeader h =
      BitmapHeader::Decode(std::span<const uint8_t, BitmapHeader::kSize>(info.data(), BitmapHeader::kSize));
  if (auto problem = CheckHeader(h)) {
    in.Fail(msg::JsonPictureHeaderInvalid(in.PathOf("bitmapInfo"), *problem));
    return;
  }
  // A given header can be valid and still describe a size other than the rows'.
  if (h.width != width || h.height != height) {
    in.Fail(msg::JsonPictureMismatch(in.PathOf("bitmapInfo")));
    return;
  }

  // Without "bits", the block stays zeroed, so every padding bit is 0.
  std::vector<uint8_t> block(h.imageSize, 0);
  if (const Json* field = in.Take("bits")) {
    if (!ReadJsonHex(in.State(), *field, in.PathOf("bits"), block)) return;
    if (block.size() != h.imageSize) {
      in.Fail(msg::JsonPictureMismatch(in.PathOf("bits")));
      return;
    }
  }
  // SetImage must come first, because SetDot takes its height and stride from the new header.
  SetImage(info, std::move(block));
  // The rows decide every visible dot; "bits" adds only the padding.
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      SetDot(row, column, (*rows)[size_t(row)][size_t(column)] == kLit);
    }
  }
}

Rect CUpLoadPic::RectAt(int32_t left, int32_t top) const {
  // Each dot is scaled with DotsToPixels, so the rectangle grows with the picture's width and
  // height.
  return {left, top, left + DotsToPixels(Width()), top + DotsToPixels(Height())};
}

std::vector<uint8_t> CUpLoadPic::ColumnData() const {
  std::vector<uint8_t> data;
  // For a height of 10 there are 2 bands; rows 10..15 of the second band read as unlit, because
  // Dot returns false outside the picture. 192 x 64 dots give 8 x 192 = 1536 bytes.
  for (int32_t band = 0; band * 8 < Height(); ++band) {
    for (int32_t column = 0; column < Width(); ++column) {
      unsigned byte = 0;
      for (int32_t bit = 0; bit < 8; ++bit) {
        if (Dot(band * 8 + bit, column)) byte |= 1u << bit;
      }
      data.push_back(static_cast<uint8_t>(byte));
    }
  }
  return data;
}

void CUpLoadPic::CalcRecordLength(DownloadRecord& out) const { out.recordLength = kRecordLength; }

void CUpLoadPic::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CBase::BuildRecord(out, context);
  // Width and height are at most 192 and 64, so each fits in one byte.
  out.record[3] = static_cast<uint8_t>(Width());
  out.record[4] = static_cast<uint8_t>(Height());
}

Status CUpLoadPic::EncodeText(DownloadRecord& out, CompileTables& tables) const {
  const std::vector<uint8_t> data = ColumnData();
  // Pictures append their data in compile order, so a picture's data starts where the previous
  // picture's ended.
  tables.pictureData.insert(tables.pictureData.end(), data.begin(), data.end());
  // At most 8 bands x 192 columns = 1536 bytes, which fits in 16 bits.
  out.dataLength = static_cast<uint16_t>(data.size());
  return {};
}

void CUpLoadPic::RelocateText(DownloadRecord& out, uint16_t& offset) const {
  // With a running offset of 0 and a first picture of 1536 bytes, that picture's record gets 0 and
  // the next one gets 1536. The calls must come in the same order as the EncodeText calls.
  PutU16(out.record, kDataAddressAt, offset);
  offset = static_cast<uint16_t>(offset + out.dataLength);
}

}  // namespace pv570
