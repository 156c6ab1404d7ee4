// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "core/datafiles/DataFileMessages.h"
#include "core/datafiles/FontFiles.h"
#include "core/files/FileMessages.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

using test::TempDir;
using test::WriteBytes;
using Bytes = std::vector<uint8_t>;

TEST(FontFiles, GlyphOffsets) {
  EXPECT_EQ(ChineseGlyphOffset(0xB0, 0xA1), 45120u);
  EXPECT_EQ(ChineseGlyphOffset(0xA1, 0xA1), 0u);
  EXPECT_EQ(ChineseGlyphOffset(0xA1, 0xFE), 93u * 32);
  EXPECT_EQ(ChineseGlyphOffset(0xFE, 0xFE), 282720u);  // the last 32 bytes of the file
  EXPECT_EQ(kChineseFontFileSize, 282752u);
  EXPECT_EQ(AsciiGlyphOffset('A'), 1040u);
  EXPECT_EQ(kAsciiFontFileSize, 4096u);
}

// Both fonts written out by hand: blank except for
//  - the GB2312 character 0xB0A1: a diagonal from the top-left corner
//    (row r, column r), at offset 45120;
//  - the last Chinese glyph, 0xFEFE: only its bottom-right dot;
//  - 'A' (offset 1040): the anti-diagonal of each page (row r, column 7 - r % 8);
//  - byte 0xFF (the last glyph): only its bottom-right dot.
Bytes HandMadeChineseFont() {
  Bytes file(282752, 0);
  for (size_t r = 0; r < 16; ++r) file[45120 + 2 * r + r / 8] = static_cast<uint8_t>(0x80 >> (r % 8));
  file[282751] = 0x01;
  return file;
}

Bytes HandMadeAsciiFont() {
  Bytes file(4096, 0);
  for (size_t r = 0; r < 16; ++r) file[1040 + r] = static_cast<uint8_t>(0x01 << (r % 8));
  file[4095] = 0x01;
  return file;
}

TEST(FontFiles, ReadsAndConvertsTheGlyphAtItsOffset) {
  auto fonts = FontFiles::FromBytes(HandMadeChineseFont(), "C.dat", HandMadeAsciiFont(), "E.dat");
  ASSERT_TRUE(fonts.ok()) << fonts.error();

  auto diagonal = fonts->ReadChineseGlyph(0xB0, 0xA1);
  ASSERT_TRUE(diagonal.ok()) << diagonal.error();
  EXPECT_EQ(*diagonal, (WideGlyph{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));
  // Its neighbours in the file are blank.
  EXPECT_EQ(fonts->ReadChineseGlyph(0xB0, 0xA2).value(), WideGlyph{});
  EXPECT_EQ(fonts->ReadChineseGlyph(0xAF, 0xFE).value(), WideGlyph{});
  WideGlyph lastDot{};
  lastDot[31] = 0x80;
  EXPECT_EQ(fonts->ReadChineseGlyph(0xFE, 0xFE).value(), lastDot);

  EXPECT_EQ(fonts->ReadAsciiGlyph('A'), (NarrowGlyph{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
                                                     0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}));
  EXPECT_EQ(fonts->ReadAsciiGlyph('B'), NarrowGlyph{});
  NarrowGlyph lastAscii{};
  lastAscii[15] = 0x80;
  EXPECT_EQ(fonts->ReadAsciiGlyph(0xFF), lastAscii);
}

TEST(FontFiles, RefusesCodesOutsideGb2312) {
  auto fonts = FontFiles::FromBytes(HandMadeChineseFont(), "C.dat", HandMadeAsciiFont(), "E.dat");
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  // GBK extensions below row 0xA1 or cell 0xA1, and the bytes past 0xFE.
  const std::pair<uint8_t, uint8_t> outside[] = {{0x81, 0x40}, {0xB0, 0x40}, {0xA0, 0xA1}, {0xA1, 0xA0},
                                                  {0xFF, 0xA1}, {0xA1, 0xFF}, {0x00, 0x00}};
  for (auto [q, w] : outside) {
    auto glyph = fonts->ReadChineseGlyph(q, w);
    ASSERT_FALSE(glyph.ok()) << int{q} << " " << int{w};
    EXPECT_EQ(glyph.error(), msg::NoChineseGlyph(q, w));
  }
  EXPECT_EQ(msg::NoChineseGlyph(0x81, 0x4F), "字库中没有字符0x814F的字形!");
}

TEST(FontFiles, WrongLengthIsDamaged) {
  struct Case {
    size_t chineseSize, asciiSize;
    std::string message;
  };
  const Case cases[] = {
      {0, 4096, msg::FontFileWrongSize("C.dat", 0, 282752)},
      {282751, 4096, msg::FontFileWrongSize("C.dat", 282751, 282752)},
      {282753, 4096, msg::FontFileWrongSize("C.dat", 282753, 282752)},
      {282752, 4095, msg::FontFileWrongSize("E.dat", 4095, 4096)},
      {282752, 8192, msg::FontFileWrongSize("E.dat", 8192, 4096)},
  };
  for (const Case& c : cases) {
    auto fonts = FontFiles::FromBytes(Bytes(c.chineseSize), "C.dat", Bytes(c.asciiSize), "E.dat");
    ASSERT_FALSE(fonts.ok()) << c.chineseSize << " / " << c.asciiSize;
    EXPECT_EQ(fonts.error(), c.message);
  }
  EXPECT_EQ(msg::FontFileWrongSize("/d/NorvaleE.dat", 10, 4096), "文件/d/NorvaleE.dat已损坏: 长度为10字节, 应为4096字节!");
}

TEST(FontFiles, OpenNamesTheFirstMissingOrDamagedFile) {
  TempDir dir;
  const std::string chinese = dir.File("NorvaleC.dat");
  const std::string ascii = dir.File("NorvaleE.dat");

  auto none = FontFiles::Open(dir.path());
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error(), msg::CheckFileExists(chinese));
  EXPECT_EQ(msg::CheckFileExists("/x/NorvaleC.dat"), "请确认文件/x/NorvaleC.dat是否存在!");

  // A damaged Chinese font is reported before the single-byte font is missed.
  WriteBytes(chinese, Bytes(100));
  auto shortChinese = FontFiles::Open(dir.path());
  ASSERT_FALSE(shortChinese.ok());
  EXPECT_EQ(shortChinese.error(), msg::FontFileWrongSize(chinese, 100, 282752));

  WriteBytes(chinese, HandMadeChineseFont());
  auto noAscii = FontFiles::Open(dir.path());
  ASSERT_FALSE(noAscii.ok());
  EXPECT_EQ(noAscii.error(), msg::CheckFileExists(ascii));

  WriteBytes(ascii, Bytes(4096 - 16));
  auto shortAscii = FontFiles::Open(dir.path());
  ASSERT_FALSE(shortAscii.ok());
  EXPECT_EQ(shortAscii.error(), msg::FontFileWrongSize(ascii, 4080, 4096));

  WriteBytes(ascii, HandMadeAsciiFont());
  auto fonts = FontFiles::Open(dir.path());
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  EXPECT_EQ(fonts->ReadChineseGlyph(0xB0, 0xA1).value()[0], 0x01);

  auto missingDir = FontFiles::Open(dir.File("no-such-folder"));
  ASSERT_FALSE(missingDir.ok());
  EXPECT_EQ(missingDir.error(), msg::CheckFileExists(dir.File("no-such-folder/NorvaleC.dat")));
}

// The fonts the build made from Unifont.
class BuiltFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto opened = FontFiles::Open(PV570_BUILD_BIN "/data");
    ASSERT_TRUE(opened.ok()) << opened.error();
    fonts_ = new FontFiles(std::move(*opened));
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  static WideGlyph Chinese(uint16_t code) {
    return fonts_->ReadChineseGlyph(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF)).value();
  }
  // Columns with at least one lit dot.
  template <size_t N>
  static std::vector<int> LitColumns(const std::array<uint8_t, N>& glyph) {
    std::vector<int> columns;
    for (int x = 0; x < static_cast<int>(N / 2); ++x) {
      for (int y = 0; y < 16; ++y) {
        if (GlyphDot(glyph, x, y)) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }
  // The row with the most lit dots (the first of equals).
  template <size_t N>
  static int WidestRow(const std::array<uint8_t, N>& glyph) {
    int widest = 0, most = -1;
    for (int y = 0; y < 16; ++y) {
      int lit = 0;
      for (int x = 0; x < static_cast<int>(N / 2); ++x) lit += GlyphDot(glyph, x, y);
      if (lit > most) {
        widest = y;
        most = lit;
      }
    }
    return widest;
  }
  static inline FontFiles* fonts_ = nullptr;
};

TEST_F(BuiltFonts, PrintableAsciiOnlyInTheSingleByteFont) {
  for (int c = 0; c < 256; ++c) {
    const bool printable = c > 0x20 && c < 0x7F;
    EXPECT_EQ(fonts_->ReadAsciiGlyph(static_cast<uint8_t>(c)) != NarrowGlyph{}, printable) << "byte " << c;
  }
  // Neither flipped nor mirrored: 'L' has its foot at the bottom and its
  // stem on the left.
  const NarrowGlyph l = fonts_->ReadAsciiGlyph('L');
  EXPECT_EQ(WidestRow(l), 13);
  EXPECT_EQ(LitColumns(l).front(), 1);
  EXPECT_TRUE(GlyphDot(l, 1, 4));
}

TEST_F(BuiltFonts, GbCharactersDrawnUnassignedCodesBlank) {
  EXPECT_NE(Chinese(0xB0A1), WideGlyph{});  // 啊, the first hanzi
  EXPECT_NE(Chinese(0xD6D0), WideGlyph{});  // 中
  EXPECT_NE(Chinese(0xF7FE), WideGlyph{});  // the last hanzi
  EXPECT_EQ(Chinese(0xA1A1), WideGlyph{});  // ideographic space
  EXPECT_EQ(Chinese(0xA2A1), WideGlyph{});  // unassigned cell in the symbol rows
  EXPECT_EQ(Chinese(0xAAA1), WideGlyph{});  // unassigned row (user area in GBK)
  EXPECT_EQ(Chinese(0xD7FA), WideGlyph{});  // past the last hanzi of level 1
  EXPECT_EQ(Chinese(0xFEFE), WideGlyph{});
  // 上 stands on its long stroke, 下 hangs from it.
  EXPECT_EQ(WidestRow(Chinese(0xC9CF)), 14);
  EXPECT_EQ(WidestRow(Chinese(0xCFC2)), 1);
}

TEST_F(BuiltFonts, NarrowUnifontGlyphsAreCentredAndLinesJoin) {
  // Greek capital alpha is 8 dots wide in Unifont: centred, it keeps 4 dark
  // columns on each side.
  const std::vector<int> alpha = LitColumns(Chinese(0xA6A1));
  ASSERT_FALSE(alpha.empty());
  EXPECT_GE(alpha.front(), 4);
  EXPECT_LE(alpha.back(), 11);
  // The box drawing horizontal line and the dash run across the whole cell,
  // so that a row of them is one line.
  for (uint16_t code : {uint16_t{0xA9A4}, uint16_t{0xA1AA}}) {
    EXPECT_EQ(LitColumns(Chinese(code)).size(), 16u) << std::hex << code;
  }
  // The vertical line stays one dot wide.
  EXPECT_EQ(LitColumns(Chinese(0xA9A6)).size(), 1u);
}

}  // namespace
}  // namespace pv570
