// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/archive/ArchiveError.h"
#include "core/components/CUpLoadPic.h"
#include "core/components/ComponentMessages.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

// The nine bytes that open the record: kind, then x and y as four-byte little-endian values in
// dots.
const Bytes kBase = {
    0x05,                    // kind
    0x04, 0x00, 0x00, 0x00,  // x = 4
    0x08, 0x00, 0x00, 0x00,  // y = 8
};
// A 10 x 12 picture: stride 4, image size 48.
const Bytes kHeader = {
    0x28, 0x00, 0x00, 0x00,  // header size 40
    0x0A, 0x00, 0x00, 0x00,  // width 10
    0x0C, 0x00, 0x00, 0x00,  // height 12, rows bottom-up
    0x01, 0x00,              // planes
    0x01, 0x00,              // bits per pixel
    0x00, 0x00, 0x00, 0x00,  // no compression
    0x30, 0x00, 0x00, 0x00,  // image size 48
    0x00, 0x00, 0x00, 0x00,  // resolutions
    0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,  // colours used
    0x00, 0x00, 0x00, 0x00,  // important colours
};
// The colour table follows the 40-byte header, with two four-byte entries.
const Bytes kColours = {
    0x00, 0x00, 0x00, 0x00,  // entry 0 black
    0xFF, 0xFF, 0xFF, 0x00,  // entry 1 white
};
// Bottom row first: the bottom row lights column 1, the top row columns 0 and 9.
const Bytes kBits = Cat({
    {0x40, 0x00, 0x00, 0x00},
    Zeros(10 * 4),
    {0x80, 0x40, 0x00, 0x00},
});
// The full record is base, header, colour table, 48 bytes of bits and 20 reserved zero bytes.
const Bytes kPictureRecord = Cat({kBase, kHeader, kColours, kBits, Zeros(20)});

// Builds a 10-dot row with up to two lit columns. A negative column sets nothing, so Row(-1) is
// all dark.
std::string Row(int lit1, int lit2 = -1) {
  std::string row(10, '.');
  if (lit1 >= 0) row[size_t(lit1)] = '#';
  if (lit2 >= 0) row[size_t(lit2)] = '#';
  return row;
}

TEST(PictureRecord, ReadsTheBitmapAndWritesTheSameBytes) {
  CUpLoadPic pic(Profile(3));
  ASSERT_EQ(test::ReadInto(pic, kPictureRecord), 0u);
  EXPECT_EQ(pic.kind, 5);
  EXPECT_EQ(pic.x, 4);
  EXPECT_EQ(pic.y, 8);
  EXPECT_EQ(pic.Width(), 10);
  EXPECT_EQ(pic.Height(), 12);
  // A 10-bit row rounds up to a 4-byte stride, and 12 rows of 4 bytes give 48 bytes.
  EXPECT_EQ(pic.Stride(), 4);
  EXPECT_EQ(pic.Bits().size(), 48u);
  EXPECT_EQ(pic.captured, 1);
  // Dot takes the row, then the column, with row 0 at the top. Rows are stored bottom-up, so row 0
  // is the last stored row, whose bytes 0x80, 0x40 light columns 0 and 9 with the high bit first.
  EXPECT_TRUE(pic.Dot(0, 0));
  EXPECT_TRUE(pic.Dot(0, 9));
  EXPECT_FALSE(pic.Dot(0, 1));
  EXPECT_TRUE(pic.Dot(11, 1));
  EXPECT_FALSE(pic.Dot(11, 0));
  // Row 12 and column 10 lie outside the 10 x 12 picture and read as dark.
  EXPECT_FALSE(pic.Dot(12, 1));  // outside
  EXPECT_FALSE(pic.Dot(0, 10));
  // 10 x 12 dots at 2.25 pixels per dot from (9, 18).
  EXPECT_EQ(pic.CanvasRect(), (Rect{9, 18, 9 + 23, 18 + 27}));
  EXPECT_EQ(test::Written(pic), kPictureRecord);
}

// Each case overwrites part of an otherwise valid header so that one check fails. The cases are
// header size 12, 8 bits per pixel, compression, widths 0, 193 and huge, a negative height
// (top-down rows), height 65, and image sizes of 47 or huge instead of 48.
TEST(PictureRecord, DamagedHeaderIsRefusedBeforeAllocating) {
  struct Case {
    const char* what;
    size_t offset;  // within the header
    Bytes value;
  };
  const Case cases[] = {
      {"header size", 0, {0x0C, 0, 0, 0}},
      {"bit count", 14, {0x08, 0}},
      {"compression", 16, {0x01, 0, 0, 0}},
      {"zero width", 4, {0, 0, 0, 0}},
      {"width 193", 4, {0xC1, 0, 0, 0}},
      {"huge width", 4, {0xFF, 0xFF, 0xFF, 0x7F}},
      {"top-down rows", 8, {0xF4, 0xFF, 0xFF, 0xFF}},
      {"height 65", 8, {0x41, 0, 0, 0}},
      {"image size", 20, {0x2F, 0, 0, 0}},
      {"huge image size", 20, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    Bytes header = kHeader;
    std::copy(c.value.begin(), c.value.end(), header.begin() + static_cast<long>(c.offset));
    CUpLoadPic pic(Profile(3));
    EXPECT_THROW(test::ReadInto(pic, Cat({kBase, header, kColours, kBits, Zeros(20)})), ArchiveError) << c.what;
  }
  CUpLoadPic pic(Profile(3));
  // 9 + 48 bytes cover the base, header and colour table, so 47 more bytes leave the bits one byte
  // short.
  const Bytes cut(kPictureRecord.begin(), kPictureRecord.begin() + 9 + 48 + 47);
  EXPECT_THROW(test::ReadInto(pic, cut), ArchiveError);
}

// width x height pixels of one colour, rows from the top.
Bytes Pixels(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  // Three bytes per pixel, in r, g, b order, all the same colour.
  Bytes out;
  for (int i = 0; i < width * height; ++i) out.insert(out.end(), {r, g, b});
  return out;
}

// A dot is lit when the integer average of r, g and b exceeds 128. So 128 stays dark and 129 is
// lit, and 385 / 3 rounds down to 128.
TEST(PictureCapture, LightPixelsBecomeLitDots) {
  struct Case {
    uint8_t r, g, b;
    bool lit;
  };
  const Case cases[] = {
      {128, 128, 128, false},
      {129, 129, 129, true},
      {255, 0, 130, false},  // 385 / 3 = 128
      {255, 0, 132, true},   // 387 / 3 = 129
      {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    auto pic = CUpLoadPic::FromPixels(Profile(3), Point{0, 0}, 1, 1, Pixels(1, 1, c.r, c.g, c.b));
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ((*pic)->Dot(0, 0), c.lit) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

TEST(PictureCapture, BuildsTheStandardBitmapBottomUp) {
  Bytes rgb = Pixels(10, 12, 0, 0, 0);
  auto light = [&](int row, int column) {
    std::fill_n(rgb.begin() + (row * 10 + column) * 3, 3, uint8_t{255});
  };
  light(0, 0);
  light(0, 9);
  light(11, 1);
  // Point{9, 18} in pixels is 4, 8 in dots, so the capture must write exactly kPictureRecord. The
  // top input row becomes the last stored row.
  auto pic = CUpLoadPic::FromPixels(Profile(3), Point{9, 18}, 10, 12, rgb);
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ((*pic)->captured, 1);
  EXPECT_EQ(test::Written(**pic), kPictureRecord);
  EXPECT_EQ((*pic)->CanvasRect(), (Rect{9, 18, 32, 45}));
}

TEST(PictureCapture, SizeLimits) {
  // 192 x 64 is the largest size accepted; one more column or row gives kBitmapTooLarge.
  EXPECT_TRUE(CUpLoadPic::FromPixels(Profile(3), Point{}, 192, 64, Pixels(192, 64, 0, 0, 0)).ok());
  for (auto [w, h] : {std::pair{193, 64}, std::pair{192, 65}}) {
    auto pic = CUpLoadPic::FromPixels(Profile(3), Point{}, w, h, Pixels(w, h, 0, 0, 0));
    ASSERT_FALSE(pic.ok());
    EXPECT_EQ(pic.error(), msg::kBitmapTooLarge);
  }
  // A zero width gives kBitmapOpenError. So does an 11-byte buffer for 2 x 2 pixels, which need 12
  // bytes.
  auto empty = CUpLoadPic::FromPixels(Profile(3), Point{}, 0, 5, Bytes{});
  EXPECT_EQ(empty.error(), msg::kBitmapOpenError);
  auto shortBuffer = CUpLoadPic::FromPixels(Profile(3), Point{}, 2, 2, Bytes(11));
  EXPECT_EQ(shortBuffer.error(), msg::kBitmapOpenError);
}

TEST(Picture, CloneCopiesTheImage) {
  CUpLoadPic pic(Profile(3));
  ASSERT_EQ(test::ReadInto(pic, kPictureRecord), 0u);
  const auto copy = pic.Clone();
  EXPECT_EQ(test::Written(*copy), kPictureRecord);
}

TEST(PictureJson, RowsFromTheTopAndRoundTrip) {
  CUpLoadPic pic(Profile(3));
  ASSERT_EQ(test::ReadInto(pic, kPictureRecord), 0u);
  Json j;
  pic.ToJson(j);
  EXPECT_EQ(j["width"], 10);
  EXPECT_EQ(j["height"], 12);
  ASSERT_EQ(j["rows"].size(), 12u);
  EXPECT_EQ(j["rows"][0], Row(0, 9));
  EXPECT_EQ(j["rows"][1], Row(-1));
  EXPECT_EQ(j["rows"][11], Row(1));
  // With the standard header and no padding bits set, the JSON holds only the size and the rows,
  // without bitmapInfo or bits.
  EXPECT_FALSE(j.contains("bitmapInfo"));
  EXPECT_FALSE(j.contains("bits"));
  EXPECT_EQ(test::Written(test::ThroughJson(pic, Profile(3))), kPictureRecord);
}

TEST(PictureJson, NonStandardHeaderAndPaddingBitsSurvive) {
  Bytes header = kHeader;
  // The resolution bytes 0x13, 0x0B make 2835. Together with the swapped colour table (entry 0
  // white), the header no longer matches the standard one.
  header[24] = 0x13;  // 2835 pixels per metre
  header[25] = 0x0B;
  const Bytes colours = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00};
  Bytes bits = kBits;
  // bits[1] is the second byte of the bottom row, so 0x20 there is column 10, past the ten real
  // dots. bits[47] is the last byte of the top row, where 0x01 is column 31.
  bits[1] |= 0x20;  // column 10: padding of the bottom row
  bits[47] = 0x01;  // column 31: padding of the top row
  const Bytes file = Cat({kBase, header, colours, bits, Zeros(20)});
  CUpLoadPic pic(Profile(3));
  ASSERT_EQ(test::ReadInto(pic, file), 0u);
  Json j;
  pic.ToJson(j);
  // Header and padding differ from what the rows alone would produce, so the JSON keeps bitmapInfo
  // and bits, and the round trip restores every byte.
  EXPECT_TRUE(j.contains("bitmapInfo"));
  EXPECT_TRUE(j.contains("bits"));
  // Row 11 still shows only column 1 lit, despite the swapped colour table and the padding bit.
  // The rows follow the bit values within the real width.
  EXPECT_EQ(j["rows"][11], Row(1));
  EXPECT_EQ(test::Written(test::ThroughJson(pic, Profile(3))), file);
}

TEST(PictureJson, InvalidPicturesAreFieldErrors) {
  // Each text must fail: a missing or empty rows list, rows of unequal length, a character other
  // than '#' or '.', a width that disagrees with the rows, a size given without rows, and bits or
  // bitmapInfo of the wrong length.
  const char* bad[] = {
      R"({"x": 1})",                                   // a new picture needs rows
      R"({"rows": []})",
      R"({"rows": ["#.", "#"]})",                      // rows of different lengths
      R"({"rows": ["#x"]})",
      R"({"rows": ["#."], "width": 3})",
      R"({"width": 2, "height": 1})",
      R"({"rows": ["#."], "bits": "00"})",             // not 1 x 4 bytes
      R"({"rows": ["#."], "bitmapInfo": "00"})",
  };
  for (const char* text : bad) {
    CUpLoadPic pic(Profile(3));
    EXPECT_FALSE(pic.FromJson(Json::parse(text)).ok()) << text;
  }
  // A 193-dot row exceeds the 192-dot width limit.
  Json tooWide = {{"rows", Json::array({std::string(193, '.')})}};
  CUpLoadPic pic(Profile(3));
  EXPECT_FALSE(pic.FromJson(tooWide).ok());

  // A picture given by rows alone gets the standard header.
  ASSERT_TRUE(pic.FromJson(Json::parse(R"({"x": 4, "y": 8, "rows": ["#.", ".#", ".."]})")).ok());
  EXPECT_EQ(pic.Width(), 2);
  EXPECT_EQ(pic.Height(), 3);
  EXPECT_EQ(pic.BitmapInfo(), CUpLoadPic::StandardBitmapInfo(2, 3));
  // With a stride of 4 and rows stored bottom-up, the empty third row comes first, then ".#" as
  // 0x40 and "#." as 0x80.
  EXPECT_EQ(pic.Bits(), (Bytes{0, 0, 0, 0, 0x40, 0, 0, 0, 0x80, 0, 0, 0}));
}

}  // namespace
}  // namespace pv570
