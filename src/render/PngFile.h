// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing rendered images. Goes through the atomic file writer, so a failed
// write never leaves half a picture behind.

#include <QImage>
#include <string>

#include "core/Result.h"

namespace pv570 {

// Writes `image` as a PNG file; the error names the file.
Status SavePng(const QImage& image, const std::string& path);

}  // namespace pv570
