// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures from bitmap files. Whatever bitmap Qt reads is accepted: 1, 4, 8,
// 16, 24 and 32 bits per pixel, rows bottom-up or top-down, run-length
// compressed or not. The pixels are captured by the picture's rule (a pixel
// is a lit dot when (R + G + B) / 3 is more than 128; an alpha channel is
// ignored, as the panel has no transparency). A pixel whose colour index
// lies beyond the file's colour table is black.
//
// Failures are values with the system's messages: a file that cannot be read
// as a bitmap "打开位图出错!!!", one wider than 192 or higher than 64 pixels
// "位图尺寸太大!!!(最大象素范围：192 X 64)". A file that ends before the pixel
// data its headers promise is one that cannot be read: "打开位图出错!!!"
// with the lengths, never a picture with blank rows.

#include <QImage>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Result.h"
#include "core/components/CUpLoadPic.h"
#include "core/components/Geometry.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// A picture from the bitmap file at `path`, placed at the canvas point `at`
// (pixels) with the defaults of `profile`.
Result<std::unique_ptr<CUpLoadPic>> ImportPicture(const std::string& path, const ProtocolProfile& profile,
                                                  Point at);

// The same from the bytes of a bitmap file.
Result<std::unique_ptr<CUpLoadPic>> ImportPictureFromBytes(std::span<const uint8_t> bytes,
                                                           const ProtocolProfile& profile, Point at);

// The same from an image already decoded; a null image is unreadable.
Result<std::unique_ptr<CUpLoadPic>> PictureFromImage(const QImage& image, const ProtocolProfile& profile, Point at);

}  // namespace pv570
