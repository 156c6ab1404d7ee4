// SPDX-License-Identifier: GPL-3.0-or-later
// The map of a download image that `pv570 info --image` prints.
#include <gtest/gtest.h>

#include "core/image/ImageMapMessages.h"
#include "support/compile_support.h"
#include "core/components/CChars.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageMap.h"
#include "core/project/ProjectFile.h"

namespace pv570::test {
namespace {

// One region cut down to the fields that are compared, so a whole map can be checked against a
// list with the defaulted equality.
struct RegionRow {
  std::string name;
  uint16_t address;
  size_t size;
  size_t count;
  bool operator==(const RegionRow&) const = default;
};

std::vector<RegionRow> Rows(const ImageMap& map) {
  std::vector<RegionRow> rows;
  for (const auto& r : map.regions) rows.push_back({r.name, r.address, r.size, r.count});
  return rows;
}

// Found by gtest in this namespace, so a failing comparison prints each row as name, hex address,
// size and count.
void PrintTo(const RegionRow& r, std::ostream* os) {
  *os << r.name << " @" << std::hex << r.address << std::dec << " " << r.size << " (" << r.count << ")";
}

TEST(ImageMap, DemoImageMapsRegionByRegion) {
  Project p = DemoProject();
  const CompiledImage image = CompileOk(p);
  auto map = DecodeImage(image.bytes);
  ASSERT_TRUE(map.ok()) << map.error();
  // The message is only streamed when the check fails, which is exactly when the list has a first
  // problem to show.
  EXPECT_TRUE(map->problems.empty()) << map->problems.front();

  // The demo: lights, 6 key symbols, 20 Chinese and 23 ASCII characters, a
  // 16 x 16 picture, 3 screens of 21 components, one dynamic text of 3
  // rows and 3 alarm texts. Addresses follow from the sizes.
  const std::vector<RegionRow> expected = {
      {msg::kRegionHeader.str(), 0x8000, 48, 0},
      {msg::kRegionLampGlyphs.str(), 0x8030, 128, 4},
      {msg::kRegionKeyGlyphs.str(), 0x80B0, 6 * 32, 6},
      {msg::kRegionChineseGlyphs.str(), 0x8170, 20 * 32, 20},
      {msg::kRegionAsciiGlyphs.str(), 0x83F0, 23 * 16, 23},
      {msg::kRegionPictures.str(), 0x8560, 32, 0},
      {msg::kRegionScreenTable.str(), 0x8580, 27, 3},
      {msg::kRegionDirectory.str(), 0x859B, 63, 21},
      {msg::kRegionRecords.str(), 0x85DA, 308, 21},
      {msg::kRegionDynamicText.str(), 0x870E, 18, 0},
      {msg::kRegionAlarmList.str(), 0x8720, 102, 3},
  };
  // Each address is the previous one plus its size: 0x8000 + 48 = 0x8030, 0x8030 + 128 = 0x80B0,
  // and so on up to 0x8720. The sizes also show 9 bytes per screen (27 / 3) and 3 per directory
  // entry (63 / 21).
  EXPECT_EQ(Rows(*map), expected);
  EXPECT_EQ(image.summary.keyGlyphs, 6u);
  EXPECT_EQ(image.summary.chineseGlyphs, 20u);
  EXPECT_EQ(image.summary.asciiGlyphs, 23u);
  // The last region ends exactly at the image end: 0x8720 + 102 - 0x8000 = 1926 bytes.
  EXPECT_EQ(0x8720 + 102 - 0x8000, static_cast<int>(image.bytes.size()));

  ASSERT_EQ(map->screens.size(), p.screens.size());
  for (size_t i = 0; i < p.screens.size(); ++i) {
    const ImageScreen& s = map->screens[i];
    EXPECT_EQ(s.number, p.screens[i].number);
    EXPECT_EQ(s.componentCount, p.screens[i].components.size());
    EXPECT_EQ(s.entries.size(), p.screens[i].components.size());
  }
  // Screen 1 lists its register last.
  EXPECT_EQ(map->screens[0].entries.back().kind, 2);
  EXPECT_EQ(map->screens[0].entries.back().recordSize, 19u);

  const ImageHeaderFields& h = map->header;
  EXPECT_EQ(h.protocol, 3);
  EXPECT_EQ(h.screenCount, 3);
  EXPECT_EQ(h.passwordBcd, (std::array<uint8_t, 2>{0x12, 0x34}));
  EXPECT_EQ(h.alarmFlag, 1);
}

TEST(ImageMap, SmallImageWithoutAlarmList) {
  // Header, the glyph of 'A', one screen with one text.
  Bytes image(48, 0);
  // Two 0xFF bytes start the header, then four big-endian addresses from offset 2. 0x8040 is where
  // the screen table is found, and 0x8051 equals the end of the 0x51-byte image.
  image[0] = image[1] = 0xFF;
  const Bytes addresses = {0x80, 0x40, 0x80, 0x51, 0x80, 0x30, 0x80, 0x30};
  std::copy(addresses.begin(), addresses.end(), image.begin() + 2);
  image[17] = 1;  // one screen
  image.insert(image.end(), 16, 0x55);  // ASCII glyph
  // A 9-byte screen table entry: number 7, one component, up screen 6, down screen 8 and its
  // directory at 0x8049, each word big-endian as the checks below read them.
  image.insert(image.end(), {0x00, 0x07, 1, 0x00, 0x06, 0x00, 0x08, 0x80, 0x49});
  // A 3-byte directory entry: kind 1 and the record at 0x804C.
  image.insert(image.end(), {1, 0x80, 0x4C});
  image.insert(image.end(), {0, 0, 0, 1, 0});
  // 48 + 16 + 9 + 3 + 5 = 81 = 0x51 bytes, so each region ends where the next one begins.
  ASSERT_EQ(image.size(), 0x51u);

  auto map = DecodeImage(image);
  ASSERT_TRUE(map.ok());
  EXPECT_TRUE(map->problems.empty()) << map->problems.front();
  EXPECT_EQ(Rows(*map), (std::vector<RegionRow>{{msg::kRegionHeader.str(), 0x8000, 48, 0},
                                                {msg::kRegionAsciiGlyphs.str(), 0x8030, 16, 1},
                                                {msg::kRegionScreenTable.str(), 0x8040, 9, 1},
                                                {msg::kRegionDirectory.str(), 0x8049, 3, 1},
                                                {msg::kRegionRecords.str(), 0x804C, 5, 1}}));
  ASSERT_EQ(map->screens.size(), 1u);
  EXPECT_EQ(map->screens[0].number, 7);
  EXPECT_EQ(map->screens[0].upScreen, 6);
  EXPECT_EQ(map->screens[0].downScreen, 8);
  ASSERT_EQ(map->screens[0].entries.size(), 1u);
  EXPECT_EQ(map->screens[0].entries[0].recordAddress, 0x804C);
  EXPECT_EQ(map->screens[0].entries[0].recordSize, 5u);
}

TEST(ImageMap, ShortOrDamagedImagesAreReportedNotRead) {
  // 47 bytes is one short of the 48-byte header. This is the only case here that yields an error
  // rather than a map.
  EXPECT_FALSE(DecodeImage(Bytes(47, 0xFF)).ok());

  Project p = DemoProject();
  const Bytes image = CompileOk(p).bytes;
  // Every cut of the image: the map stays inside what is there.
  for (size_t n = 48; n < image.size(); ++n) {
    auto map = DecodeImage(std::span(image).first(n));
    ASSERT_TRUE(map.ok());
    EXPECT_FALSE(map->problems.empty()) << "cut at " << n;
    for (const auto& r : map->regions) EXPECT_LE(r.address - 0x8000 + r.size, n) << r.name << " cut at " << n;
  }
  // Every byte spoilt in turn.
  for (size_t i = 0; i < image.size(); ++i) {
    Bytes spoilt = image;
    // Inverting one byte can turn any count or address into anything. The decoder must still
    // return a map whose regions stay inside the image.
    spoilt[i] ^= 0xFF;
    auto map = DecodeImage(spoilt);
    ASSERT_TRUE(map.ok());
    for (const auto& r : map->regions) EXPECT_LE(r.address - 0x8000 + r.size, spoilt.size()) << r.name;
  }
  // A header that claims the most of everything.
  Bytes wild(48, 0xFF);
  // With every header byte at 0xFF, all counts and addresses are at their highest, yet not one
  // screen is decoded from the 48 bytes.
  auto map = DecodeImage(wild);
  ASSERT_TRUE(map.ok());
  EXPECT_FALSE(map->problems.empty());
  EXPECT_TRUE(map->screens.empty());
}

// What is no download image at all is told apart from a damaged one.
TEST(ImageMap, TellsWhatIsNoImage) {
  Project p = DemoProject();
  const Bytes image = CompileOk(p).bytes;
  // nullopt means the bytes are taken as an image. A start of 0x5A 0xA5 is accepted as well as the
  // compiled one, and a damaged body still counts.
  EXPECT_EQ(NotAnImageReason(image), std::nullopt);
  Bytes complete = image;
  complete[0] = 0x5A;
  complete[1] = 0xA5;
  EXPECT_EQ(NotAnImageReason(complete), std::nullopt);
  Bytes damaged = image;
  damaged[100] ^= 0xFF;
  EXPECT_EQ(NotAnImageReason(damaged), std::nullopt) << "a damaged image is still mapped";

  Bytes noMark = image;
  // Clearing the second mark byte, or changing byte 7 inside the header's address words, makes the
  // bytes count as no image, each with its own reason.
  noMark[1] = 0x00;
  Bytes otherData = image;
  otherData[7] = 0x31;
  const struct {
    const char* what;
    Bytes bytes;
    std::string reason;
  } cases[] = {
      {"project file", WriteProject(p), msg::kImageMarkMissing.str()},
      {"no mark", noMark, msg::kImageMarkMissing.str()},
      {"other data address", otherData, msg::kImageDataAddressWrong.str()},
      {"shorter than the header", Bytes(image.begin(), image.begin() + 47), msg::ImageShorterThanHeader(47)},
      {"too long for the panel", Cat({image, Bytes(32768 - image.size(), 0)}), msg::ImageTooLong(32768)},
  };
  // The project file is written from the same project and lacks the image mark. The zero padding
  // makes exactly 32768 bytes, one more than the panel's 32767.
  for (const auto& c : cases) EXPECT_EQ(NotAnImageReason(c.bytes), c.reason) << c.what;
}

TEST(ImageMap, ProblemsAreCappedForGarbage) {
  // One screen of 255 directory entries, all of an unknown kind.
  Bytes image(48, 0);
  image[0] = image[1] = 0xFF;
  const Bytes addresses = {0x80, 0x30, 0x80, 0x30, 0x80, 0x30, 0x80, 0x30};
  std::copy(addresses.begin(), addresses.end(), image.begin() + 2);
  image[17] = 1;
  // The screen table entry gives screen 1 with 255 components and its directory at 0x8039, right
  // after the 48-byte header and this 9-byte entry.
  image.insert(image.end(), {0x00, 0x01, 255, 0x00, 0x00, 0x00, 0x00, 0x80, 0x39});
  // 255 directory entries of 3 bytes, all 0x77, each of a kind the decoder does not know.
  image.resize(image.size() + 255 * 3, 0x77);
  auto map = DecodeImage(image);
  ASSERT_TRUE(map.ok());
  // Only the first 100 problems are kept and the rest are counted. At one problem per bad entry,
  // 255 - 100 = 155 are left out, which is above 150.
  EXPECT_EQ(map->problems.size(), 100u);
  EXPECT_GT(map->problemsLeftOut, 150u);
}

}  // namespace
}  // namespace pv570::test
