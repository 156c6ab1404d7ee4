// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from bitmap files of every layout, written byte by byte here or
// by Qt: the size limits, the unreadable files and the capture rule.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/components/ComponentMessages.h"
#include "core/files/FileMessages.h"
#include "render/PictureImport.h"
#include "render/bmp_support.h"
#include "render/render_support.h"

namespace pv570::test {
namespace {

// Ten pixels make rows that are not a whole number of four-byte words in most layouts. For
// example, 24 bits give 30 bytes, padded to 32, so the reader must skip row padding.
constexpr int kW = 10, kH = 12;

// Colours around the capture rule, (R + G + B) / 3 > 128, and what they give.
struct Shade {
  QRgb colour;
  bool lit;
};
// The two greys sit on each side of the threshold, and the two sums show the rule uses integer
// division of the channel total, not each channel alone.
const Shade kGrey128{qRgb(128, 128, 128), false};
const Shade kGrey129{qRgb(129, 129, 129), true};
const Shade kBlack{qRgb(0, 0, 0), false};
const Shade kWhite{qRgb(255, 255, 255), true};
const Shade kRed{qRgb(255, 0, 0), false};       // 85
const Shade kYellow{qRgb(255, 255, 0), true};   // 170
const Shade kSum386{qRgb(130, 128, 128), false};  // 386 / 3 = 128
const Shade kSum387{qRgb(130, 129, 128), true};   // 387 / 3 = 129

const std::vector<Shade> kEight = {kGrey128, kGrey129, kBlack, kWhite, kRed, kYellow, kSum386, kSum387};
// Only channels of 0 or 255 survive the cut to 5 or 6 bits and come back with the same average, so
// only these shades can be used for 16-bit files.
const std::vector<Shade> kFour = {kBlack, kWhite, kRed, kYellow};  // exact in 5 and 6 bits
// 1-bit files can hold just two colours, so they carry the pair that straddles the threshold.
const std::vector<Shade> kTwo = {kGrey128, kGrey129};

// Which shade pixel (x, y) has: varies along rows and columns alike, so a
// picture upside down or mirrored does not match.
size_t ShadeAt(int x, int y, size_t shades) { return size_t(y * 3 + x * x + x / 3) % shades; }

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Every import lands at canvas point (0, 0) under the shared test profile.
Result<std::unique_ptr<CUpLoadPic>> Import(const std::string& file) {
  return ImportPictureFromBytes(Bytes(file), TestProfile(), Point{0, 0});
}

// The dots the picture must hold for the pattern of `shades`.
void ExpectPattern(const Result<std::unique_ptr<CUpLoadPic>>& picture, const std::vector<Shade>& shades,
                   const std::string& what) {
  // The ASSERTs return only from this helper, so a failed import skips the dot checks here.
  ASSERT_TRUE(picture.ok()) << what << ": " << picture.error();
  const CUpLoadPic& p = **picture;
  ASSERT_EQ(p.Width(), kW) << what;
  ASSERT_EQ(p.Height(), kH) << what;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // Dot takes the row first and the column second.
      EXPECT_EQ(p.Dot(y, x), shades[ShadeAt(x, y, shades.size())].lit) << what << " at " << x << "," << y;
    }
  }
}

// Entry i of the colour table is shades[i], so a pixel value of i means that shade.
std::vector<QRgb> Palette(const std::vector<Shade>& shades) {
  std::vector<QRgb> palette;
  for (const auto& s : shades) palette.push_back(s.colour);
  return palette;
}

// The pattern as file values: indexes, or colours made by `value`.
template <typename F>
std::vector<uint32_t> Values(size_t shades, F value) {
  // Values are listed from the top row down and left to right, kW times kH of them in all.
  std::vector<uint32_t> v;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) v.push_back(value(ShadeAt(x, y, shades)));
  }
  return v;
}

std::vector<uint32_t> Indexes(size_t shades) {
  return Values(shades, [](size_t i) { return static_cast<uint32_t>(i); });
}

// Rgb555 keeps the top five bits of each channel, red at bits 10 to 14. Yellow (255, 255, 0) gives
// 31 << 10 | 31 << 5 = 0x7FE0. Rgb565 below keeps six bits of green at bits 5 to 10, so yellow
// gives 0xF800 | 0x07E0 = 0xFFE0.
uint32_t Rgb555(QRgb c) { return uint32_t(qRed(c) >> 3) << 10 | uint32_t(qGreen(c) >> 3) << 5 | uint32_t(qBlue(c) >> 3); }
uint32_t Rgb565(QRgb c) { return uint32_t(qRed(c) >> 3) << 11 | uint32_t(qGreen(c) >> 2) << 5 | uint32_t(qBlue(c) >> 3); }

TEST(PictureImport, ReadsEveryBitmapLayout) {
  struct Case {
    const char* name;
    BmpLayout layout;
    const std::vector<Shade>& shades;
    std::vector<uint32_t> values;
  };
  // Builds direct colour values with the alpha byte on top. The 32-bit cases use alpha 0 and 0xFF
  // and expect the same dots either way.
  const auto colours = [](const std::vector<Shade>& shades, uint32_t alpha) {
    return Values(shades.size(), [&](size_t i) { return (shades[i].colour & 0xFFFFFF) | alpha << 24; });
  };
  const Case cases[] = {
      {"1 bit", {1, kBiRgb, false, Palette(kTwo)}, kTwo, Indexes(2)},
      {"1 bit, top-down", {1, kBiRgb, true, Palette(kTwo)}, kTwo, Indexes(2)},
      {"4 bits", {4, kBiRgb, false, Palette(kEight)}, kEight, Indexes(8)},
      {"4 bits, RLE", {4, kBiRle4, false, Palette(kEight)}, kEight, Indexes(8)},
      {"8 bits", {8, kBiRgb, false, Palette(kEight)}, kEight, Indexes(8)},
      {"8 bits, top-down", {8, kBiRgb, true, Palette(kEight)}, kEight, Indexes(8)},
      {"8 bits, RLE", {8, kBiRle8, false, Palette(kEight)}, kEight, Indexes(8)},
      {"16 bits, 5-5-5", {16, kBiRgb, false, {}}, kFour, Values(4, [](size_t i) { return Rgb555(kFour[i].colour); })},
      {"16 bits, 5-6-5 bit fields",
       {16, kBiBitfields, false, {}, {0xF800, 0x07E0, 0x001F}},
       kFour,
       Values(4, [](size_t i) { return Rgb565(kFour[i].colour); })},
      {"24 bits", {24, kBiRgb, false, {}}, kEight, colours(kEight, 0)},
      {"24 bits, top-down", {24, kBiRgb, true, {}}, kEight, colours(kEight, 0)},
      {"32 bits", {32, kBiRgb, false, {}}, kEight, colours(kEight, 0)},
      {"32 bits, top-down", {32, kBiRgb, true, {}}, kEight, colours(kEight, 0xFF)},
      {"32 bits, bit fields",
       {32, kBiBitfields, false, {}, {0x00FF0000, 0x0000FF00, 0x000000FF}},
       kEight,
       colours(kEight, 0)},
  };
  // BmpFile writes each layout byte by byte, and every case must read back as the same pattern.
  for (const auto& c : cases) ExpectPattern(Import(BmpFile(c.layout, kW, kH, c.values)), c.shades, c.name);
}

TEST(PictureImport, ReadsWhatQtWritesInEachImageFormat) {
  struct Case {
    const char* name;
    QImage::Format format;
    const std::vector<Shade>& shades;
  };
  const Case cases[] = {
      {"Mono", QImage::Format_Mono, kTwo},         {"Indexed8", QImage::Format_Indexed8, kEight},
      {"RGB16", QImage::Format_RGB16, kFour},      {"RGB555", QImage::Format_RGB555, kFour},
      {"RGB888", QImage::Format_RGB888, kEight},   {"RGB32", QImage::Format_RGB32, kEight},
      {"ARGB32", QImage::Format_ARGB32, kEight},
  };
  for (const auto& c : cases) {
    QImage image(kW, kH, c.format);
    // Qt's indexed formats need a colour table, and their pixels are set by index rather than by
    // colour.
    const bool indexed = c.format == QImage::Format_Mono || c.format == QImage::Format_Indexed8;
    if (indexed) {
      const std::vector<QRgb> palette = Palette(c.shades);
      image.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    }
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const size_t i = ShadeAt(x, y, c.shades.size());
        if (indexed) {
          image.setPixel(x, y, static_cast<uint>(i));
        } else {
          image.setPixel(x, y, c.shades[i].colour);
        }
      }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    // The image is saved as a BMP into memory, so no file is written.
    ASSERT_TRUE(image.save(&buffer, "BMP")) << c.name;
    ExpectPattern(Import(bytes.toStdString()), c.shades, c.name);
  }
}

TEST(PictureImport, IndexesBeyondTheColourTableAreBlackWithoutComplaint) {
  // Two colours in the table, pixels naming entries 1, 2 and 200.
  int warnings = 0;
  // A capture-less lambda cannot reach a local variable, so the counter is passed to the handler
  // through this static pointer.
  static int* counter = nullptr;
  counter = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {
    ++*counter;
  });
  auto picture = Import(BmpFile({8, kBiRgb, false, {qRgb(0, 0, 0), qRgb(255, 255, 255)}}, 3, 1, {1, 2, 200}));
  // The earlier handler is put back straight after the import, before any assertion can leave the
  // function.
  qInstallMessageHandler(previous);
  ASSERT_TRUE(picture.ok()) << picture.error();
  // Index 1 is white and lit. Indexes 2 and 200 lie past the two-entry table, are read as black,
  // and must not produce a Qt warning.
  EXPECT_TRUE((*picture)->Dot(0, 0));
  EXPECT_FALSE((*picture)->Dot(0, 1));
  EXPECT_FALSE((*picture)->Dot(0, 2));
  EXPECT_EQ(warnings, 0);
}

TEST(PictureImport, AcceptsUpTo192By64) {
  struct Case {
    int width, height;
    bool accepted;
  };
  const Case cases[] = {{192, 64, true}, {1, 1, true}, {193, 64, false}, {192, 65, false}, {1000, 1000, false}};
  const BmpLayout mono{1, kBiRgb, false, {qRgb(0, 0, 0), qRgb(255, 255, 255)}};
  for (const auto& c : cases) {
    // A huge bitmap is refused by its header: the pixels need not be there.
    const bool huge = c.width * c.height > 100000;
    std::string file = BmpFile(mono, huge ? 1 : c.width, huge ? 1 : c.height,
                               std::vector<uint32_t>(huge ? 1 : size_t(c.width * c.height), 1));
    if (huge) {
      // In the BMP info header, the width and height are 32-bit little-endian values at file
      // offsets 18 and 22. 0x03E8 is 1000.
      file.replace(18, 8, std::string{'\xE8', '\x03', 0, 0, '\xE8', '\x03', 0, 0});  // 1000 x 1000
    }
    auto picture = Import(file);
    if (c.accepted) {
      ASSERT_TRUE(picture.ok()) << c.width << " x " << c.height << ": " << picture.error();
      EXPECT_EQ((*picture)->Width(), c.width);
      EXPECT_EQ((*picture)->Height(), c.height);
      // Every pixel is index 1, which is white, so the last dot is lit if the whole picture was
      // read.
      EXPECT_TRUE((*picture)->Dot(c.height - 1, c.width - 1));
    } else {
      ASSERT_FALSE(picture.ok()) << c.width << " x " << c.height;
      EXPECT_EQ(picture.error(), msg::kBitmapTooLarge);
    }
  }
}

TEST(PictureImport, RefusesWhatIsNoBitmap) {
  // The good 4 x 4 file is the source for the truncated and zero-width cases.
  const std::string good = BmpFile({24, kBiRgb, false, {}}, 4, 4, std::vector<uint32_t>(16, 0xFFFFFF));
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG"));
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "hello, world"},
      {"header only", good.substr(0, 30)},
      {"PNG", png.toStdString()},
      {"no width", [&] {
         std::string f = good;
         f.replace(18, 4, std::string(4, '\0'));
         return f;
       }()},
  };
  for (const auto& [what, bytes] : cases) {
    auto picture = Import(bytes);
    ASSERT_FALSE(picture.ok()) << what;
    // Unreadable content gives the bare open error with no reason attached.
    EXPECT_EQ(picture.error(), msg::kBitmapOpenError) << what;
  }
  auto missing = ImportPicture("/nonexistent/picture.bmp", TestProfile(), Point{0, 0});
  ASSERT_FALSE(missing.ok());
  // A file that cannot be opened gives the open error with two nested reasons: the file name and
  // the system's message.
  EXPECT_EQ(missing.error(),
            msg::WithReason(msg::kBitmapOpenError.str(),
                            msg::WithReason(msg::OpenFileError("/nonexistent/picture.bmp"), "No such file or directory")));
}

// A file that ends before the pixels its headers promise is refused, with
// the lengths, in every layout; the whole file is still a picture.
TEST(PictureImport, RefusesAFileCutShortOfItsPixels) {
  const struct {
    const char* name;
    BmpLayout layout;
    std::vector<uint32_t> values;
  } cases[] = {
      {"1 bit", {1, kBiRgb, false, Palette(kTwo)}, Indexes(2)},
      {"8 bits, RLE", {8, kBiRle8, false, Palette(kEight)}, Indexes(8)},
      {"24 bits", {24, kBiRgb, false, {}}, Values(3, [](size_t i) { return i ? 0xFFFFFFu : 0u; })},
      {"32 bits, top-down", {32, kBiRgb, true, {}}, Values(2, [](size_t i) { return i ? 0xFFFFFFFFu : 0xFF000000u; })},
  };
  for (const auto& c : cases) {
    const std::string whole = BmpFile(c.layout, kW, kH, c.values);
    ASSERT_TRUE(Import(whole).ok()) << c.name;
    // Cutting one byte or four bytes must both be caught. The error reports the length the headers
    // call for and the length that is really there.
    for (size_t cut : {size_t{1}, size_t{4}}) {
      auto picture = Import(whole.substr(0, whole.size() - cut));
      ASSERT_FALSE(picture.ok()) << c.name << " cut by " << cut;
      EXPECT_EQ(picture.error(), msg::WithReason(msg::kBitmapOpenError.str(),
                                                 msg::BitmapTruncated(whole.size(), whole.size() - cut)))
          << c.name;
    }
  }
}

TEST(PictureImport, AFileBecomesAPictureAtTheCanvasPoint) {
  // The file is removed before any check, so a failed assertion does not leave it behind.
  const auto path = std::filesystem::temp_directory_path() / "pv570-picture-import-test.bmp";
  std::ofstream(path, std::ios::binary) << BmpFile({8, kBiRgb, false, Palette(kEight)}, kW, kH, Indexes(8));
  auto picture = ImportPicture(path.string(), TestProfile(), Point{99, 45});
  std::filesystem::remove(path);
  ExpectPattern(picture, kEight, "file");
  // Canvas coordinates are 9/4 of dot coordinates, so a dot position is the canvas value times
  // 4/9, rounded. For x, 99 x 4/9 = 44, plus 0.5 gives 44.5, kept as 44. For y, 45 x 4/9 = 20,
  // plus 0.5 gives 20.5, kept as 20.
  EXPECT_EQ((*picture)->x, 44);  // 99 x 4/9 + 0.5
  EXPECT_EQ((*picture)->y, 20);
  // The rectangle stays at the requested canvas point and spans 23 by 27 canvas units for the 10 x
  // 12 dots.
  EXPECT_EQ((*picture)->CanvasRect(), (Rect{99, 45, 99 + 23, 45 + 27}));
}

}  // namespace
}  // namespace pv570::test
