// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PictureImport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QList>
#include <climits>
#include <optional>
#include <vector>

#include "core/components/ComponentMessages.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"

namespace pv570 {

Result<std::unique_ptr<CUpLoadPic>> PictureFromImage(const QImage& image, const ProtocolProfile& profile,
                                                     Point at) {
  if (image.isNull()) return Error{msg::kBitmapOpenError.str()};
  const int width = image.width(), height = image.height();
  // Refused before the pixels are converted, so a huge bitmap costs nothing.
  if (width > CUpLoadPic::kMaxWidth || height > CUpLoadPic::kMaxHeight) return Error{msg::kBitmapTooLarge.str()};
  // A file's colour table may be shorter than its pixels' indexes reach:
  // such pixels are black, as an empty table entry would be.
  QImage source = image;
  if (source.colorCount() > 0 && source.colorCount() < 256) {
    QList<QRgb> table = source.colorTable();
    table.resize(256, qRgb(0, 0, 0));
    source.setColorTable(table);
  }
  std::vector<uint8_t> rgb;
  rgb.reserve(size_t(width) * size_t(height) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // pixel() gives the colour unpremultiplied whatever the format, so a
      // transparent pixel keeps the colour the file gave it.
      const QRgb p = source.pixel(x, y);
      rgb.push_back(static_cast<uint8_t>(qRed(p)));
      rgb.push_back(static_cast<uint8_t>(qGreen(p)));
      rgb.push_back(static_cast<uint8_t>(qBlue(p)));
    }
  }
  return CUpLoadPic::FromPixels(profile, at, width, height, rgb);
}

namespace {

uint32_t Le16(const QByteArray& b, int at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}
uint32_t Le32(const QByteArray& b, int at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

// The length up to the end of the pixel data that the file's headers
// promise, or nullopt when they are not headers this check reads (the
// reader then judges the file). Qt's reader fills rows missing from a short
// file with blank ones, which would turn a damaged file into a blank picture.
std::optional<uint64_t> PromisedLength(QIODevice& device) {
  constexpr int kFileHeader = 14, kCoreHeader = 12, kInfoHeader = 40;
  const QByteArray head = device.peek(kFileHeader + kInfoHeader);
  if (head.size() < kFileHeader + kCoreHeader || head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const uint64_t pixelsAt = Le32(head, 10);
  const uint32_t infoSize = Le32(head, 14);
  uint64_t width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
  if (infoSize == kCoreHeader) {
    width = Le16(head, 18);
    height = Le16(head, 20);
    bits = Le16(head, 24);
  } else if (infoSize >= kInfoHeader && head.size() >= kFileHeader + kInfoHeader) {
    const auto signedHeight = static_cast<int32_t>(Le32(head, 22));  // negative: rows top-down
    width = Le32(head, 18);
    height = signedHeight < 0 ? uint64_t(-int64_t{signedHeight}) : uint64_t(signedHeight);
    bits = Le16(head, 28);
    compression = Le32(head, 30);
    imageSize = Le32(head, 34);
  } else {
    return std::nullopt;
  }
  // Sizes far past the panel's are refused on their own; left out here, the
  // products below stay far from overflowing.
  if (width > 0xFFFF || height > 0xFFFF || bits > 64) return std::nullopt;
  constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;
  if (compression == kRgb || compression == kBitfields || compression == kAlphaBitfields) {
    const uint64_t stride = (width * bits + 31) / 32 * 4;
    return pixelsAt + stride * height;
  }
  if ((compression == kRle8 || compression == kRle4) && imageSize > 0) return pixelsAt + imageSize;
  return std::nullopt;
}

// Reads the bitmap through `device`. The size comes from the header first,
// so a bitmap too large for the panel is refused before it is decoded.
Result<std::unique_ptr<CUpLoadPic>> ReadPicture(QIODevice& device, const ProtocolProfile& profile, Point at) {
  // Peeked before the reader moves through the headers.
  const auto promised = PromisedLength(device);
  QImageReader reader(&device, "BMP");
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > CUpLoadPic::kMaxWidth || size.height() > CUpLoadPic::kMaxHeight)) {
    return Error{msg::kBitmapTooLarge.str()};
  }
  const auto actual = static_cast<uint64_t>(device.size());
  if (promised && *promised > actual) {
    return Error{msg::WithReason(msg::kBitmapOpenError.str(), msg::BitmapTruncated(*promised, actual))};
  }
  return PictureFromImage(reader.read(), profile, at);
}

}  // namespace

Result<std::unique_ptr<CUpLoadPic>> ImportPicture(const std::string& path, const ProtocolProfile& profile,
                                                  Point at) {
  auto bytes = ReadWholeFile(path, kLargestPictureFile);
  if (!bytes) return Error{msg::WithReason(msg::kBitmapOpenError.str(), bytes.error())};
  return ImportPictureFromBytes(*bytes, profile, at);
}

Result<std::unique_ptr<CUpLoadPic>> ImportPictureFromBytes(std::span<const uint8_t> bytes,
                                                           const ProtocolProfile& profile, Point at) {
  if (bytes.size() > size_t(INT32_MAX)) return Error{msg::kBitmapOpenError.str()};
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return Error{msg::kBitmapOpenError.str()};
  return ReadPicture(buffer, profile, at);
}

}  // namespace pv570
