// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/image/CompileMessages.h"
#include "core/image/ImageGaugeRule.h"

namespace pv570 {
namespace {

// Builds a successful result that holds zero-filled image and driver buffers, because MeasureImage
// is checked here only on their sizes.
Result<CompiledImage> ImageOf(size_t bytes, size_t driverBytes) {
  CompiledImage image;
  image.bytes.resize(bytes);
  image.driver.bytes.resize(driverBytes);
  return image;
}

TEST(ImageGauge, LevelFollowsTheShareOfThePanelMemory) {
  struct Case {
    size_t bytes;
    ImageGauge::Level level;
  } cases[] = {
      {1958, ImageGauge::Level::Fine},
      {29490, ImageGauge::Level::Fine},   // 29490 x 10 = 294900 < 32767 x 9 = 294903
      {29491, ImageGauge::Level::Close},  // 294910 > 294903
      {32767, ImageGauge::Level::Close},
  };
  for (const Case& c : cases) {
    // The driver stays at 640 bytes in every case, so its count can be told apart from the image
    // count.
    const ImageGauge g = MeasureImage(ImageOf(c.bytes, 640));
    EXPECT_EQ(g.level, c.level) << c.bytes;
    EXPECT_EQ(g.imageBytes, c.bytes);
    EXPECT_EQ(g.driverBytes, 640u);
  }
  // 1958 of 32767 bytes is 5.976%, and the expected strings cut it down rather than round it: 5%
  // in the short text and 5.9% in the detail.
  EXPECT_EQ(MeasureImage(ImageOf(1958, 640)).text, "画面 1958/32767 字节 (5%)  驱动 640 字节");
  EXPECT_EQ(MeasureImage(ImageOf(1958, 640)).detail, "画面数据共1958字节, 占面板容量32767字节的5.9%; 驱动程序640字节");
}

TEST(ImageGauge, RefusedCompileShowsWhy) {
  // The too-large message gets its own gauge text. Any other error text gets the general refused
  // text, is passed through unchanged as the detail, and leaves the byte counts at zero.
  const ImageGauge full = MeasureImage(Error{msg::kImageTooLarge.str()});
  EXPECT_EQ(full.level, ImageGauge::Level::Refused);
  EXPECT_EQ(full.text, msg::kGaugeTooLarge);
  EXPECT_EQ(full.detail, msg::kImageTooLarge);

  const ImageGauge other = MeasureImage(Error{std::string("画面1, 部件2: 字符无法显示")});
  EXPECT_EQ(other.level, ImageGauge::Level::Refused);
  EXPECT_EQ(other.text, msg::kGaugeRefused);
  EXPECT_EQ(other.detail, "画面1, 部件2: 字符无法显示");
  EXPECT_EQ(other.imageBytes, 0u);
}

}  // namespace
}  // namespace pv570
