// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafiles/FontFiles.h"

#include <filesystem>
#include <span>
#include <utility>

#include "core/datafiles/DataFileMessages.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"

namespace pv570 {
namespace {

// The size must be exact: a longer file is refused just as a shorter one is.
Status CheckSize(const std::vector<uint8_t>& file, size_t expected, const std::string& path) {
  if (file.size() != expected) return Error{msg::FontFileWrongSize(path, file.size(), expected)};
  return Status::Ok();
}

// One font file, read whole and checked before the next is opened, so the
// message names the first file that is wrong.
Result<std::vector<uint8_t>> ReadFontFile(const std::string& dataDir, const char* name, size_t expectedSize) {
  // The missing-file message here is CheckFileExists, not the FileMissing message the driver files
  // use.
  const std::string path = (std::filesystem::path(dataDir) / name).string();
  auto read = ReadFileIfExists(path, kLargestDataFile);
  if (!read) return Error{read.error()};
  if (!read->has_value()) return Error{msg::CheckFileExists(path)};
  if (Status st = CheckSize(**read, expectedSize, path); !st) return Error{st.error()};
  return std::move(**read);
}

}  // namespace

// The Chinese font is read and checked first; if it fails, NorvaleE.dat is never opened.
Result<FontFiles> FontFiles::Open(const std::string& dataDir) {
  auto chinese = ReadFontFile(dataDir, kChineseFontFileName, kChineseFontFileSize);
  if (!chinese) return Error{chinese.error()};
  auto ascii = ReadFontFile(dataDir, kAsciiFontFileName, kAsciiFontFileSize);
  if (!ascii) return Error{ascii.error()};
  return FontFiles(std::move(*chinese), std::move(*ascii));
}

// These are the same size checks as Open, in the same order, so both paths accept exactly the same
// bytes.
Result<FontFiles> FontFiles::FromBytes(std::vector<uint8_t> chinese, const std::string& chinesePath,
                                       std::vector<uint8_t> ascii, const std::string& asciiPath) {
  if (Status st = CheckSize(chinese, kChineseFontFileSize, chinesePath); !st) return Error{st.error()};
  if (Status st = CheckSize(ascii, kAsciiFontFileSize, asciiPath); !st) return Error{st.error()};
  return FontFiles(std::move(chinese), std::move(ascii));
}

Result<WideGlyph> FontFiles::ReadChineseGlyph(uint8_t q, uint8_t w) const {
  // The range check must come first, because ChineseGlyphOffset assumes q and w are at least 0xA1.
  // With both inside the range, the last glyph (0xFE, 0xFE) starts at 8835 * 32 = 282720 and ends
  // exactly at the checked file size 282752.
  if (!IsGb2312Code(q, w)) return Error{msg::NoChineseGlyph(q, w)};
  return WideGlyphFromRows(std::span<const uint8_t>(chinese_).subspan(ChineseGlyphOffset(q, w)).first<kWideGlyphSize>());
}

NarrowGlyph FontFiles::ReadAsciiGlyph(uint8_t c) const {
  // No check is needed because every byte has a glyph: c = 255 starts at 4080 and ends at 4096,
  // the checked size.
  return NarrowGlyphFromRows(std::span<const uint8_t>(ascii_).subspan(AsciiGlyphOffset(c)).first<kNarrowGlyphSize>());
}

}  // namespace pv570
