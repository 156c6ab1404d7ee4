// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <span>

#include "core/files/AtomicFile.h"

namespace pv570 {

Status SavePng(const QImage& image, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The PNG is encoded in memory first, so no file is touched unless encoding succeeds.
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    return Error{path + ": the image could not be encoded as PNG"};
  }
  // Only the complete encoded bytes are handed to the atomic writer.
  return WriteFileAtomically(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                            static_cast<size_t>(bytes.size())));
}

}  // namespace pv570
