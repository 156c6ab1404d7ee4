// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/datafiles/GlyphArt.h"
#include "core/datafiles/Glyphs.h"
#include "core/datafiles/KeySymbolGlyphs.h"

namespace pv570 {
namespace {

// A glyph in the fonts' row layout with the given dots lit.
template <size_t N>
std::array<uint8_t, N> RowsWithDots(std::initializer_list<std::pair<int, int>> rowCol) {
  // Each row takes N / kGlyphHeight bytes: with 16 rows, a 32-byte wide glyph has 2 bytes per row
  // and a 16-byte narrow glyph has 1.
  constexpr int bytesPerRow = static_cast<int>(N) / kGlyphHeight;
  std::array<uint8_t, N> rows{};
  // The leftmost column is the high bit of its byte, and the dots are ORed so that dots sharing a
  // byte add up. For example, row 3, column 12 of a wide glyph sets byte 3 * 2 + 12 / 8 = 7 to
  // 0x80 >> 4 = 0x08.
  for (auto [row, col] : rowCol) rows[static_cast<size_t>(row * bytesPerRow + col / 8)] |= static_cast<uint8_t>(0x80 >> (col % 8));
  return rows;
}

// One lit dot, and the single byte and bit value it must become in the converted glyph.
struct CornerCase {
  int row, col;
  size_t byte;
  uint8_t value;
};

TEST(GlyphFormat, WideCornerDotLandsInItsBlock) {
  // Top-left block -> bytes 0..7, top-right 8..15, bottom-left 16..23,
  // bottom-right 24..31; byte = column, bit = row within the page.
  const CornerCase cases[] = {
      {0, 0, 0, 0x01},    // top left
      {0, 15, 15, 0x01},  // top right
      {15, 0, 16, 0x80},  // bottom left
      {15, 15, 31, 0x80}, // bottom right
      {7, 8, 8, 0x80},    // last row of the top page, first column of the right half
      {8, 7, 23, 0x01},   // first row of the bottom page, last column of the left half
  };
  // Each case lights one dot, so the expected glyph has that one byte set. For example, {7, 8}:
  // row 7 lies in the top page and column 8 in the right half, so the block starts at byte 8, the
  // byte is 8 + 8 % 8 = 8, and the bit is 1 << 7 = 0x80.
  for (const CornerCase& c : cases) {
    const auto rows = RowsWithDots<kWideGlyphSize>({{c.row, c.col}});
    WideGlyph expected{};
    expected[c.byte] = c.value;
    EXPECT_EQ(WideGlyphFromRows(rows), expected) << "dot at row " << c.row << ", column " << c.col;
  }
}

// Dot (r, r) falls in the top-left block for r < 8 and in the bottom-right block for r >= 8, so
// the two off-diagonal blocks stay blank.
TEST(GlyphFormat, WideDiagonal) {
  const auto rows = RowsWithDots<kWideGlyphSize>({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
                                                  {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}});
  // Byte r of a block is column r of that block, and its bit is 1 << (r % 8), which gives 0x01 up
  // to 0x80 in bytes 0..7 and again in bytes 24..31.
  const WideGlyph expected = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
  EXPECT_EQ(WideGlyphFromRows(rows), expected);
}

// A narrow glyph has one column byte per page: byte = (row / 8) * 8 + column, bit = 1 << (row %
// 8).
TEST(GlyphFormat, NarrowCornersAndDiagonal) {
  // Dot (0, 7) goes to byte 7 with bit 0x01, and dot (15, 0) goes to byte 8 with bit 0x80.
  EXPECT_EQ(NarrowGlyphFromRows(RowsWithDots<kNarrowGlyphSize>({{0, 7}, {15, 0}})),
            (NarrowGlyph{0, 0, 0, 0, 0, 0, 0, 0x01, 0x80, 0, 0, 0, 0, 0, 0, 0}));
  // The anti-diagonal of each page: row k, column 7 - k.
  const auto rows = RowsWithDots<kNarrowGlyphSize>({{0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 0},
                                                    {8, 7}, {9, 6}, {10, 5}, {11, 4}, {12, 3}, {13, 2}, {14, 1}, {15, 0}});
  // Row k, column 7 - k lands in byte 7 - k with bit 1 << k, so byte 0 holds 0x80 and byte 7 holds
  // 0x01 in each page.
  EXPECT_EQ(NarrowGlyphFromRows(rows), (NarrowGlyph{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
                                                    0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}));
}

// GlyphDot takes the column (x) first and the row (y) second, the reverse of RowsWithDots' (row,
// column) pairs.
TEST(GlyphFormat, DotReadsBackWhatTheRowsSaid) {
  const auto glyph = WideGlyphFromRows(RowsWithDots<kWideGlyphSize>({{3, 12}, {14, 1}}));
  // Counting every one of the 256 positions makes sure the conversion lit no dot besides the two
  // asked for.
  int lit = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) lit += GlyphDot(glyph, x, y);
  }
  EXPECT_EQ(lit, 2);
  EXPECT_TRUE(GlyphDot(glyph, 12, 3));
  EXPECT_TRUE(GlyphDot(glyph, 1, 14));
  // The narrow format reads back the same way: row 9, column 6 is GlyphDot(..., 6, 9).
  EXPECT_TRUE(GlyphDot(NarrowGlyphFromRows(RowsWithDots<kNarrowGlyphSize>({{9, 6}})), 6, 9));
}

// The lamps as pictures, drawn from the bytes the panel expects. Parsing them
// checks the art reader's bit order and the lamp table against each other.
constexpr std::string_view kLampArt = R"(
glyph 0 round, unlit
................
......####......
....##....##....
...#........#...
..#...##.....#..
..#..#.......#..
.#..#.........#.
.#..#.........#.
.#............#.
.#............#.
..#..........#..
..#..........#..
...#........#...
....##....##....
......####......
................
glyph 1 round, lit
................
......####......
....########....
...##########...
..####..######..
..###.########..
.###.##########.
.###.##########.
.##############.
.##############.
..############..
..############..
...##########...
....########....
......####......
................
glyph 2 square, unlit
................
..############..
.#............#.
.#..####......#.
.#.#..........#.
.#.#..........#.
.#.#..........#.
.#.#..........#.
.#............#.
.#............#.
.#............#.
.#............#.
.#............#.
.#............#.
..############..
................
glyph 3 square, lit
................
..############..
.##############.
.###....#######.
.##.###########.
.##.###########.
.##.###########.
.##.###########.
.##############.
.##############.
.##############.
.##############.
.##############.
.##############.
..############..
................
)";

TEST(GlyphFormat, LampGlyphsShowTheFourLamps) {
  // The art is parsed at compile time, so a fault in kLampArt stops the build through the
  // static_assert instead of failing at run time.
  constexpr auto art = ParseGlyphArt<kLampGlyphCount>(kLampArt);
  static_assert(art.ok() && art.count == kLampGlyphCount);
  // Each table entry must equal the glyph with the same number in the art.
  for (size_t n = 0; n < kLampGlyphCount; ++n) EXPECT_EQ(kLampGlyphs[n], art.glyphs[n]) << "lamp " << n;
}

// One glyph of art: header and 16 rows, with the dot at (row, col) lit.
std::string ArtGlyph(int number, int row, int col, const char* lineEnd = "\n") {
  // A glyph is 17 lines: the header, then 16 rows of 16 characters, '.' for dark and '#' for lit.
  // lineEnd lets a caller write CRLF lines.
  std::string text = "glyph " + std::to_string(number) + " test" + lineEnd;
  for (int r = 0; r < 16; ++r) {
    std::string line(16, '.');
    if (r == row) line[static_cast<size_t>(col)] = '#';
    text += line + lineEnd;
  }
  return text;
}

TEST(GlyphArt, ReadsGlyphsBetweenCommentsAndEmptyLines) {
  // The text mixes a ';' comment, an empty line, a line of spaces and a glyph with CRLF line ends,
  // all of which the parser must accept.
  const std::string text = "; two glyphs\n\n" + ArtGlyph(0, 0, 0) + "   \n; the second\n" + ArtGlyph(1, 15, 15, "\r\n");
  const auto art = ParseGlyphArt<2>(text);
  ASSERT_TRUE(art.ok()) << "line " << art.errorLine << ": " << art.error;
  ASSERT_EQ(art.count, 2u);
  EXPECT_EQ(art.glyphs[0], WideGlyphFromRows(RowsWithDots<kWideGlyphSize>({{0, 0}})));
  EXPECT_EQ(art.glyphs[1], WideGlyphFromRows(RowsWithDots<kWideGlyphSize>({{15, 15}})));
}

TEST(GlyphArt, FaultsNameTheirLine) {
  std::string shortRow = ArtGlyph(0, 0, 0);
  shortRow.replace(shortRow.find("................"), 16, "...............");  // row 2 of the glyph: line 3
  std::string badDot = ArtGlyph(0, 0, 0);
  badDot[badDot.find('#')] = 'x';
  std::string missingRow = ArtGlyph(0, 0, 0) + ArtGlyph(1, 0, 0);
  missingRow.erase(missingRow.rfind("................\n"), 17);

  struct Case {
    std::string name, text;
    size_t line;
  };
  const Case cases[] = {
      {"row of 15 dots", shortRow, 3},
      {"a dot that is neither # nor .", badDot, 2},
      {"rows without a header", "................\n", 1},
      {"numbers out of order", ArtGlyph(1, 0, 0), 1},
      {"number repeated", ArtGlyph(0, 0, 0) + ArtGlyph(0, 0, 0), 18},
      {"header without a number", "glyph x\n", 1},
      {"last glyph one row short", missingRow, 18},
      {"more glyphs than room", ArtGlyph(0, 0, 0) + ArtGlyph(1, 0, 0) + "\n" + ArtGlyph(2, 0, 0), 36},
  };
  for (const Case& c : cases) {
    const auto art = ParseGlyphArt<2>(c.text);
    EXPECT_FALSE(art.ok()) << c.name;
    // error may be null, so it is only streamed when set.
    EXPECT_EQ(art.errorLine, c.line) << c.name << ": " << (art.error ? art.error : "");
  }
}

TEST(KeySymbolGlyphs, TwentyOneDistinctGlyphs) {
  // Inserting into a set finds repeats: insert returns false in second when an equal glyph is
  // already there.
  std::set<WideGlyph> seen;
  for (size_t n = 0; n < kKeySymbolCount; ++n) {
    const auto glyph = KeySymbolGlyph(n);
    ASSERT_TRUE(glyph.has_value()) << "key symbol " << n;
    EXPECT_NE(*glyph, WideGlyph{}) << "key symbol " << n << " is blank";
    EXPECT_TRUE(seen.insert(*glyph).second) << "key symbol " << n << " repeats an earlier one";
  }
  // Indexes past the table, up to 255, give no glyph instead of reading beyond it.
  EXPECT_FALSE(KeySymbolGlyph(kKeySymbolCount).has_value());
  EXPECT_FALSE(KeySymbolGlyph(255).has_value());
}

TEST(KeySymbolGlyphs, CompiledFromTheArtInData) {
  // The file is read in binary so that its line ends reach the parser as written.
  std::ifstream in(PV570_SOURCE_DIR "/data/keys.txt", std::ios::binary);
  ASSERT_TRUE(in) << "data/keys.txt";
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The parser has room for exactly kKeySymbolCount glyphs, so the file must fill the table
  // exactly, with no glyph over and none short.
  const auto art = ParseGlyphArt<kKeySymbolCount>(text);
  ASSERT_TRUE(art.ok()) << "line " << art.errorLine << ": " << art.error;
  ASSERT_EQ(art.count, kKeySymbolCount);
  for (size_t n = 0; n < kKeySymbolCount; ++n) EXPECT_EQ(KeySymbolGlyph(n), art.glyphs[n]) << "key symbol " << n;
}

TEST(KeySymbolGlyphs, UpArrowPointsUpAndHandPointsRight) {
  // The up arrow's head is wider than its shaft, and above it.
  const WideGlyph up = *KeySymbolGlyph(4);
  // Counts the lit dots in row y, which measures how wide the shape is at that height.
  auto litInRow = [](const WideGlyph& g, int y) {
    int n = 0;
    for (int x = 0; x < 16; ++x) n += GlyphDot(g, x, y);
    return n;
  };
  // For the up arrow, row 6 is wider than row 10; the down arrow, checked next, is the reverse.
  EXPECT_GT(litInRow(up, 6), litInRow(up, 10));
  const WideGlyph down = *KeySymbolGlyph(3);
  EXPECT_LT(litInRow(down, 6), litInRow(down, 10));
  // The hand stands left of its key and points at it: its rightmost lit dot
  // is the fingertip, in the upper half, and the right column stays dark.
  const WideGlyph hand = *KeySymbolGlyph(kHandSymbol);
  int tipX = -1, tipY = -1;
  // Columns are scanned outermost, so the last lit dot found is in the rightmost lit column, and
  // it is the lowest lit dot of that column.
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      if (GlyphDot(hand, x, y)) {
        tipX = x;
        tipY = y;
      }
    }
  }
  // A tip in column 14 leaves column 15 dark.
  EXPECT_EQ(tipX, 14);
  EXPECT_LT(tipY, 8);
}

}  // namespace
}  // namespace pv570
