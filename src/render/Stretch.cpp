// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Stretch.h"

#include <vector>

namespace pv570 {
namespace {

// For each of the `target` pixels, the source index that covers it.
std::vector<int> SourceIndexes(int source, int target) {
  // Every target pixel is overwritten by the loop below, so the zero fill only sizes the vector.
  std::vector<int> index(size_t(target), 0);
  const auto edge = [&](int i) {  // half-up(i x target / source)
    // The first target pixel of source index i, rounded half up; 64-bit products keep large sizes
    // from overflowing. For 8 dots stretched to 18 pixels, edge(1) = 44/16 = 2 and edge(2) = 80/16
    // = 5, so dot 1 covers pixels 2 to 4.
    return static_cast<int>((2LL * i * target + source) / (2LL * source));
  };
  int i = 0;
  for (int px = 0; px < target; ++px) {
    while (i + 1 < source && edge(i + 1) <= px) ++i;
    index[size_t(px)] = i;
  }
  return index;
}

}  // namespace

QImage DotsToImage(const DotImage& dots, QRgb lit, QRgb unlit) {
  QImage image(dots.width(), dots.height(), QImage::Format_RGB32);
  for (int y = 0; y < dots.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < dots.width(); ++x) line[x] = dots.Dot(x, y) ? lit : unlit;
  }
  return image;
}

QImage StretchNearest(const QImage& src, int width, int height) {
  // Rejecting a zero source size also keeps SourceIndexes from dividing by zero.
  if (src.isNull() || src.width() <= 0 || src.height() <= 0 || width <= 0 || height <= 0) return {};
  // RGB32 makes every scan line an array of QRgb words, which the copies below rely on.
  const QImage source = src.convertToFormat(QImage::Format_RGB32);
  const std::vector<int> columns = SourceIndexes(source.width(), width);
  const std::vector<int> rows = SourceIndexes(source.height(), height);
  QImage out(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(rows[size_t(y)]));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = in[columns[size_t(x)]];
  }
  return out;
}

void DrawStretched(QPainter& painter, const QImage& src, const QRect& target) {
  const QImage stretched = StretchNearest(src, target.width(), target.height());
  if (!stretched.isNull()) painter.drawImage(target.topLeft(), stretched);
}

}  // namespace pv570
