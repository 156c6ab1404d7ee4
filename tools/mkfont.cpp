// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the panel's two bitmap fonts, NorvaleC.dat (16 x 16 GB2312) and
// NorvaleE.dat (8 x 16 single-byte), into the folder given as the second
// argument, from GNU Unifont's glyph list (the .hex file given as the first;
// Debian ships it as /usr/share/unifont/unifont.hex). Layouts: FontFiles.h.
//
// Each GB2312 row and cell is mapped to Unicode with iconv. A code GB2312
// leaves unassigned gets a blank glyph. The character a code stands for is
// taken from GBK, the encoding the editor decodes project texts with: GB2312
// and GBK disagree on two punctuation marks (0xA1A4, 0xA1AA), and the panel
// should show the mark the user saw when typing.
//
// Unifont draws many symbols, Greek, Cyrillic, pinyin and the box drawing
// characters 8 dots wide. In the 16 x 16 font they are centred, as full-width
// forms are. Box drawing characters and the dashes must still join their
// neighbours, so in those the rows that reach an edge of the 8-dot glyph are
// carried on to the edge of the 16-dot cell.
//
// The single-byte font has the printable ASCII characters 0x20..0x7E; control
// codes and 0x80..0xFF are blank. Texts never put the latter in the single-
// byte table (in GBK they start a double-byte character), and Unifont's glyphs
// for control codes are hex boxes, which a panel should never show.

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/datafiles/FontFiles.h"
#include "core/files/AtomicFile.h"

namespace {

using pv570::kAsciiFontFileSize;
using pv570::kChineseFontFileSize;
using pv570::kGb2312First;
using pv570::kGb2312Last;

// A Unifont glyph: 16 rows of 8 or 16 dots, as written in the .hex file
// (row bytes from the top, most significant bit leftmost).
struct UnifontGlyph {
  int width = 0;  // 8 or 16
  std::vector<uint8_t> rows;
};

using Unifont = std::unordered_map<uint32_t, UnifontGlyph>;

std::optional<uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  return std::nullopt;
}

// Lines "XXXX:<32 or 64 hex digits>". Anything else is refused with its line
// number: a font built from a file we misread would be wrong without a sign.
std::optional<Unifont> ReadUnifont(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "mkfont: cannot open %s\n", path.c_str());
    return std::nullopt;
  }
  Unifont font;
  std::string line;
  for (size_t number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const size_t colon = line.find(':');
    const std::string code = line.substr(0, colon == std::string::npos ? 0 : colon);
    const std::string dots = colon == std::string::npos ? "" : line.substr(colon + 1);
    uint32_t codePoint = 0;
    bool good = !code.empty() && code.size() <= 6 && (dots.size() == 32 || dots.size() == 64);
    for (char c : code) {
      const auto digit = HexDigit(c);
      good = good && digit.has_value();
      if (digit) codePoint = codePoint << 4 | *digit;
    }
    UnifontGlyph glyph{static_cast<int>(dots.size() / 4), {}};
    for (size_t i = 0; good && i < dots.size(); i += 2) {
      const auto high = HexDigit(dots[i]);
      const auto low = HexDigit(dots[i + 1]);
      good = high && low;
      if (good) glyph.rows.push_back(static_cast<uint8_t>(*high << 4 | *low));
    }
    if (!good) {
      std::fprintf(stderr, "mkfont: %s:%zu: not a Unifont glyph line\n", path.c_str(), number);
      return std::nullopt;
    }
    font[codePoint] = std::move(glyph);
  }
  return font;
}

// One character through iconv to UTF-32; nullopt when the encoding has no
// such character.
class CodeMapper {
 public:
  explicit CodeMapper(const char* encoding) : cd_(iconv_open("UTF-32BE", encoding)) {}
  ~CodeMapper() {
    if (ok()) iconv_close(cd_);
  }
  CodeMapper(const CodeMapper&) = delete;
  CodeMapper& operator=(const CodeMapper&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<uint32_t> Map(uint8_t q, uint8_t w) {
    char in[2] = {static_cast<char>(q), static_cast<char>(w)};
    unsigned char out[8] = {};
    char* src = in;
    char* dst = reinterpret_cast<char*>(out);
    size_t srcLeft = sizeof in;
    size_t dstLeft = sizeof out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a failed call may leave state behind
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0 ||
        dstLeft != sizeof out - 4) {
      return std::nullopt;
    }
    return static_cast<uint32_t>(out[0]) << 24 | static_cast<uint32_t>(out[1]) << 16 |
           static_cast<uint32_t>(out[2]) << 8 | out[3];
  }

 private:
  iconv_t cd_;
};

// Lines that must run on into the neighbouring cell.
bool JoinsNeighbours(uint32_t codePoint) {
  return (codePoint >= 0x2500 && codePoint <= 0x257F) || codePoint == 0x2014 || codePoint == 0x2015;
}

// A 16 x 16 glyph in the file's layout (2 bytes per row).
std::array<uint8_t, 32> WideFromUnifont(const UnifontGlyph& glyph, bool joins) {
  std::array<uint8_t, 32> rows{};
  for (size_t r = 0; r < 16; ++r) {
    unsigned row = 0;
    if (glyph.width == 16) {
      row = static_cast<unsigned>(glyph.rows[2 * r] << 8 | glyph.rows[2 * r + 1]);
    } else {
      const unsigned narrow = glyph.rows[r];
      row = narrow << 4;  // centred: 4 blank dots each side
      if (joins && (narrow & 0x80)) row |= 0xF000;
      if (joins && (narrow & 0x01)) row |= 0x000F;
    }
    rows[2 * r] = static_cast<uint8_t>(row >> 8);
    rows[2 * r + 1] = static_cast<uint8_t>(row & 0xFF);
  }
  return rows;
}

struct Fonts {
  std::vector<uint8_t> chinese = std::vector<uint8_t>(kChineseFontFileSize, 0);
  std::vector<uint8_t> ascii = std::vector<uint8_t>(kAsciiFontFileSize, 0);
};

std::optional<Fonts> BuildFonts(const Unifont& unifont) {
  CodeMapper assigned("GB2312");
  CodeMapper character("GBK");
  if (!assigned.ok() || !character.ok()) {
    std::fprintf(stderr, "mkfont: iconv cannot convert GB2312 and GBK\n");
    return std::nullopt;
  }
  Fonts fonts;
  size_t withoutGlyph = 0;
  for (unsigned q = kGb2312First; q <= kGb2312Last; ++q) {
    for (unsigned w = kGb2312First; w <= kGb2312Last; ++w) {
      const auto q8 = static_cast<uint8_t>(q);
      const auto w8 = static_cast<uint8_t>(w);
      if (!assigned.Map(q8, w8)) continue;
      const auto codePoint = character.Map(q8, w8);
      const auto found = codePoint ? unifont.find(*codePoint) : unifont.end();
      if (found == unifont.end()) {
        ++withoutGlyph;
        continue;
      }
      const auto rows = WideFromUnifont(found->second, JoinsNeighbours(*codePoint));
      std::copy(rows.begin(), rows.end(), fonts.chinese.begin() + static_cast<std::ptrdiff_t>(pv570::ChineseGlyphOffset(q8, w8)));
    }
  }
  for (unsigned c = 0x20; c <= 0x7E; ++c) {
    const auto found = unifont.find(c);
    if (found == unifont.end() || found->second.width != 8) {
      std::fprintf(stderr, "mkfont: Unifont has no 8-dot glyph for ASCII 0x%02X\n", c);
      return std::nullopt;
    }
    std::copy(found->second.rows.begin(), found->second.rows.end(),
              fonts.ascii.begin() + static_cast<std::ptrdiff_t>(pv570::AsciiGlyphOffset(static_cast<uint8_t>(c))));
  }
  if (withoutGlyph > 0) {
    std::fprintf(stderr, "mkfont: warning: %zu GB2312 characters have no Unifont glyph and stay blank\n",
                 withoutGlyph);
  }
  return fonts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkfont UNIFONT_HEX OUTPUT_FOLDER\n");
    return 2;
  }
  const auto unifont = ReadUnifont(argv[1]);
  if (!unifont) return 1;
  const auto fonts = BuildFonts(*unifont);
  if (!fonts) return 1;
  const std::filesystem::path folder = argv[2];
  const std::pair<const char*, const std::vector<uint8_t>*> outputs[] = {
      {pv570::kChineseFontFileName, &fonts->chinese},
      {pv570::kAsciiFontFileName, &fonts->ascii},
  };
  for (const auto& [name, bytes] : outputs) {
    const std::string path = (folder / name).string();
    if (pv570::Status st = pv570::WriteFileAtomically(path, *bytes); !st) {
      std::fprintf(stderr, "mkfont: %s\n", st.error().c_str());
      return 1;
    }
  }
  return 0;
}
