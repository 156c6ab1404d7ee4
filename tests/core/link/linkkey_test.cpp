// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/link/LinkKey.h"
#include "core/link/WriteFrame.h"

namespace pv570 {
namespace {

LinkConfig PlainConfig() {
  LinkConfig config;
  config.addressConstant = 0;
  config.dataConstant = 0;
  for (uint8_t i = 0; i < 16; ++i) config.permutation[i] = i;
  return config;
}

TEST(LinkKey, DerivedFromTheKeyBytesByHand) {
  LinkConfig config;  // CA 0x3A5C, CK 0xA7
  KeyBytes r{};
  r[3] = 1;
  r[4] = 2;
  r[5] = 4;
  r[6] = 3;
  r[8] = 1;
  r[9] = 0x0F;
  r[10] = 0xFF;
  r[11] = 0xF0;
  const LinkKey key = DeriveLinkKey(r, config);
  EXPECT_EQ(key.addressOffset, 0x3B5E);  // 3 * 2 + 256 - 4 + 0x3A5C
  EXPECT_EQ(key.dataKey, 0xB7);          // (0x0F | 0xF0) - (0xFF & 0xF0) + 1 + 0xA7

  KeyBytes wraps{};
  wraps[5] = 0x5D;  // 0 - 0x5D + 0x3A5C
  wraps[9] = 0x00;
  wraps[10] = 0xFF;
  wraps[11] = 0xFF;  // 0xFF - 0xFF + 0 + 0xA7
  EXPECT_EQ(DeriveLinkKey(wraps, config).addressOffset, 0x39FF);
  EXPECT_EQ(DeriveLinkKey(wraps, config).dataKey, 0xA7);
}

TEST(LinkKey, DrawsAgainUntilAddressOffsetAndDataKeyAreNonZero) {
  const LinkConfig config;
  KeyBytes zeroOffset{};  // R3 0xC6, R5 0x5C: 0xC600 - 0x5C + 0x3A5C = 0x10000
  zeroOffset[3] = 0xC6;
  zeroOffset[5] = 0x5C;
  KeyBytes zeroKey{};  // R8 0x59: 0x59 + 0xA7 = 0x100
  zeroKey[8] = 0x59;
  KeyBytes good{};
  good[0] = 0x42;
  ASSERT_EQ(DeriveLinkKey(zeroOffset, config).addressOffset, 0);
  ASSERT_EQ(DeriveLinkKey(zeroKey, config).dataKey, 0);

  const KeyBytes draws[] = {zeroOffset, zeroKey, good};
  size_t drawn = 0;
  const DrawnKey key = DrawLinkKey([&] { return draws[drawn++]; }, config);
  EXPECT_EQ(drawn, 3u);
  EXPECT_EQ(key.bytes, good);
  EXPECT_EQ(key.key.addressOffset, 0x3A5C);
  EXPECT_EQ(key.key.dataKey, 0xA7);
}

TEST(LinkKey, RandomSourceGivesDifferentKeys) {
  const KeySource source = RandomKeySource();
  EXPECT_NE(source(), source());  // equal with chance 2^-128
}

TEST(LinkKey, AddressScramblingByHand) {
  LinkConfig reversed = PlainConfig();
  for (uint8_t i = 0; i < 16; ++i) reversed.permutation[i] = static_cast<uint8_t>(15 - i);
  const LinkKey key{0x0001, 0x10};
  // 0x8000 - 1 = 0x7FFF: bits 0..14 go to wire bits 15..1.
  EXPECT_EQ(ScrambleAddress(0x8000, key, reversed), 0xFFFE);
  EXPECT_EQ(UnscrambleAddress(0xFFFE, key, reversed), 0x8000);
  // 0x0000 - 1 wraps to 0xFFFF.
  EXPECT_EQ(ScrambleAddress(0x0000, key, reversed), 0xFFFF);

  const LinkConfig shipped;  // bit 0 -> 7, bit 1 -> 12, ...
  const LinkKey none{0, 0};
  EXPECT_EQ(ScrambleAddress(0x0001, none, shipped), 0x0080);
  EXPECT_EQ(ScrambleAddress(0x0002, none, shipped), 0x1000);
  EXPECT_EQ(ScrambleAddress(0x8000, none, shipped), 0x0040);  // bit 15 -> 6
  for (unsigned a = 0; a < 0x10000; a += 0x0101) {
    const LinkKey k{0x3B5E, 0xB7};
    ASSERT_EQ(UnscrambleAddress(ScrambleAddress(static_cast<uint16_t>(a), k, shipped), k, shipped), a);
  }
}

TEST(LinkKey, DataScramblingByHand) {
  const LinkKey key{1, 0x10};
  EXPECT_EQ(ScrambleData(0x00, 6, key), 0xEA);    // 0 - 6 - 0x10
  EXPECT_EQ(ScrambleData(0xFF, 133, key), 0x6A);  // 0xFF - 0x85 - 0x10
  EXPECT_EQ(UnscrambleData(0xEA, 6, key), 0x00);
}

TEST(WriteFrame, ByHand) {
  const LinkConfig plain = PlainConfig();
  // Address and data unchanged but for the data's frame offset.
  const uint8_t mark[] = {0x5A, 0xA5};
  EXPECT_EQ(WriteFrame(0x8000, mark, LinkKey{0, 0}, plain),
            (Bytes{0x55, 0xAA, 0x09, 0x81, 0x80, 0x00, 0x54, 0x9E, 0xFB}));
  // With A = 0x0100, K = 2: 0x8000 - 0x100 = 0x7F00; 0x5A - 6 - 2 = 0x52, 0xA5 - 7 - 2 = 0x9C.
  EXPECT_EQ(WriteFrame(0x8000, mark, LinkKey{0x0100, 2}, plain),
            (Bytes{0x55, 0xAA, 0x09, 0x81, 0x7F, 0x00, 0x52, 0x9C, 0xF6}));
}

TEST(WriteFrame, DecodesWhatWasWritten) {
  const LinkConfig shipped;
  const LinkKey key{0x3B5E, 0xB7};
  Bytes data(128);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 3);
  const Bytes frame = WriteFrame(0x8180, data, key, shipped);
  ASSERT_EQ(frame.size(), 135u);
  const auto plain = DecodeWrite(frame, key, shipped);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->address, 0x8180);
  EXPECT_EQ(plain->data, data);

  EXPECT_FALSE(DecodeWrite(link::BuildFrame(link::kWrite, Bytes{0x80, 0x00}), key, shipped));  // no data
  EXPECT_FALSE(DecodeWrite(link::BuildFrame(link::kWrite, Bytes(131, 0)), key, shipped));     // 129 bytes
}

}  // namespace
}  // namespace pv570
