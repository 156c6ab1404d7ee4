#include "render/PictureImport.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <climits>
#include <vector>

#include "core/Messages.h"

namespace pv570 {

Result<std::unique_ptr<CUpLoadPic>> PictureFromImage(const QImage& image, const ProtocolProfile& profile,
                                                     Point at) {
  if (image.isNull()) return Error{msg::kBitmapOpenError};
  const int width = image.width(), height = image.height();
  // Refused before the pixels are converted, so a huge bitmap costs nothing.
  if (width > CUpLoadPic::kMaxWidth || height > CUpLoadPic::kMaxHeight) return Error{msg::kBitmapTooLarge};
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

// Reads the bitmap through `device`. The size comes from the header first,
// so a bitmap too large for the panel is refused before it is decoded.
Result<std::unique_ptr<CUpLoadPic>> ReadPicture(QIODevice& device, const ProtocolProfile& profile, Point at) {
  QImageReader reader(&device, "BMP");
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > CUpLoadPic::kMaxWidth || size.height() > CUpLoadPic::kMaxHeight)) {
    return Error{msg::kBitmapTooLarge};
  }
  return PictureFromImage(reader.read(), profile, at);
}

}  // namespace

Result<std::unique_ptr<CUpLoadPic>> ImportPicture(const std::string& path, const ProtocolProfile& profile,
                                                  Point at) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::ReadOnly)) return Error{msg::kBitmapOpenError};
  return ReadPicture(file, profile, at);
}

Result<std::unique_ptr<CUpLoadPic>> ImportPictureFromBytes(std::span<const uint8_t> bytes,
                                                           const ProtocolProfile& profile, Point at) {
  if (bytes.size() > size_t(INT32_MAX)) return Error{msg::kBitmapOpenError};
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return Error{msg::kBitmapOpenError};
  return ReadPicture(buffer, profile, at);
}

}  // namespace pv570
