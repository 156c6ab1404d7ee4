// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/CUpLoadPic.h"
#include "download_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;

// A picture at (x, y) drawn as rows of '#' (lit) and '.', top row first.
CUpLoadPic Picture(const ProtocolProfile& protocol, int x, int y, const std::vector<std::string>& rows) {
  CUpLoadPic picture(protocol);
  Json j;
  j["x"] = x;
  j["y"] = y;
  j["rows"] = rows;
  EXPECT_TRUE(picture.FromJson(j).ok());
  return picture;
}

// 10 x 12: column 5 lit from top to bottom, and single dots at the corners
// of the two bands.
const std::vector<std::string> kTenByTwelve = {
    "#....#....",  // row 0
    ".....#....",  //
    ".....#....",  //
    ".....#....",  //
    ".....#....",  //
    ".....#....",  //
    ".....#....",  //
    ".#...#....",  // row 7
    "..#..#....",  // row 8: the second band starts
    ".....#....",  //
    ".....#....",  //
    ".....#...#",  // row 11, the last
};

TEST(PictureDownloadRecord, ColumnDataComesInBandsOfEightRows) {
  test::Compile compile(3);
  CUpLoadPic picture = Picture(compile.protocol, 4, 8, kTenByTwelve);
  ASSERT_TRUE(compile.Build(picture).ok());

  EXPECT_EQ(compile.Of(picture).dataLength, 20);
  EXPECT_EQ(compile.tables.pictureData, (Bytes{
                                            // band 0, rows 0..7, columns 0..9
                                            0x01, 0x80, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                            // band 1, rows 8..11: bits 0..3 only
                                            0x00, 0x00, 0x01, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x08,
                                        }));
  EXPECT_EQ(compile.Of(picture).record, (Bytes{4, 8, 0, 10, 12, 0, 0, 0, 0}));

  uint16_t address = 0x8200;
  picture.RelocateText(compile.Of(picture), address);
  EXPECT_EQ(compile.Of(picture).record, (Bytes{4, 8, 0, 10, 12, 0x82, 0x00, 0, 0}));
  EXPECT_EQ(address, 0x8214);
}

TEST(PictureDownloadRecord, TwoPicturesShareThePictureData) {
  test::Compile compile(3);
  CUpLoadPic first = Picture(compile.protocol, 0, 0, kTenByTwelve);
  // 3 x 9: two dots in the top row, one in the ninth.
  const std::vector<std::string> rows = {"#.#", "...", "...", "...", "...", "...", "...", "...", ".#."};
  CUpLoadPic second = Picture(compile.protocol, 100, 40, rows);
  ASSERT_TRUE(compile.Build(first).ok());
  ASSERT_TRUE(compile.Build(second).ok());
  EXPECT_EQ(compile.Of(second).dataLength, 6);
  ASSERT_EQ(compile.tables.pictureData.size(), 26u);
  EXPECT_EQ(Bytes(compile.tables.pictureData.begin() + 20, compile.tables.pictureData.end()),
            (Bytes{0x01, 0x00, 0x01, 0x00, 0x01, 0x00}));

  uint16_t address = 0x8030;
  first.RelocateText(compile.Of(first), address);
  second.RelocateText(compile.Of(second), address);
  // The second one's data follows the first one's 20 bytes.
  EXPECT_EQ(compile.Of(second).record, (Bytes{100, 40, 0, 3, 9, 0x80, 0x44, 0, 0}));
  EXPECT_EQ(address, 0x804A);
}

TEST(PictureDownloadRecord, FullScreenPicture) {
  test::Compile compile(3);
  std::vector<std::string> rows(64, std::string(192, '#'));
  CUpLoadPic picture = Picture(compile.protocol, 0, 0, rows);
  ASSERT_TRUE(compile.Build(picture).ok());
  EXPECT_EQ(compile.Of(picture).dataLength, 8 * 192);
  EXPECT_EQ(compile.tables.pictureData, Bytes(8 * 192, 0xFF));
  EXPECT_EQ(compile.Of(picture).record[3], 192);
  EXPECT_EQ(compile.Of(picture).record[4], 64);
}

}  // namespace
}  // namespace pv570
