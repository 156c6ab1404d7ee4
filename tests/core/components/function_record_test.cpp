// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/components/CFunction.h"
#include "download_support.h"
#include "core/components/record_bytes_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;


TEST(FunctionKeyDownloadRecord, NewKeySetsTheCoilOn) {
  test::Compile compile(3);  // third area list "0x 1x"
  CFunction key(compile.protocol, Point{0, 0});
  ASSERT_TRUE(compile.Build(key).ok());
  // The image list gains entry 2 for this key, and the record's last byte is that entry's index,
  // 0.
  EXPECT_EQ(compile.Of(key).record, (Bytes{
                            0, 0,                    // x, y
                            0x00,                    // flags
                            1,                       // station
                            0x00,                    // "0x"
                            0x00, 0x01,              // address 1
                            0,                       // bytes to read: a bit
                            0,                       // subAddress
                            6,                       // "‘→’键"
                            1,                       // set ON
                            0x00, 0x00, 0x00, 0x00,  // value
                            2,                       // one image
                            0,                       // its place in the image list
                        }));
  EXPECT_EQ(compile.tables.imageList, (Bytes{2}));
  EXPECT_FALSE(compile.flags.passwordUsed);
}

TEST(FunctionKeyDownloadRecord, HandAddsAnImageBeforeTheKey) {
  test::Compile compile(3);
  CFunction key(compile.protocol, Point{0, 0});
  key.hand = 1;
  ASSERT_TRUE(compile.Build(key).ok());
  EXPECT_EQ(compile.Of(key).recordLength, 18);
  // With a hand the record grows to 18 bytes: byte 15 becomes 4, and the indices 0 and 1 point at
  // image 20 and image 2, in that order.
  EXPECT_EQ(test::Slice(compile.Of(key).record, 15, 18), (Bytes{4, 0, 1}));
  EXPECT_EQ(compile.tables.imageList, (Bytes{20, 2}));
}

TEST(FunctionKeyDownloadRecord, KeysShareImageListEntriesAndTakeTheKeyBase) {
  test::Compile compile(3);
  CFunction first(compile.protocol, Point{0, 0});
  CFunction sameKey(compile.protocol, Point{0, 0});
  CFunction withHand(compile.protocol, Point{0, 0});
  withHand.face = 5;  // "SET"
  withHand.hand = 1;
  ASSERT_TRUE(compile.Build(first).ok());
  ASSERT_TRUE(compile.Build(sameKey).ok());
  ASSERT_TRUE(compile.Build(withHand).ok());
  // sameKey reuses image 2 at index 0 rather than adding it again; withHand adds 20 and 5, which
  // sit at indices 1 and 2.
  EXPECT_EQ(compile.tables.imageList, (Bytes{2, 20, 5}));
  EXPECT_EQ(compile.Of(sameKey).record[16], 0);
  EXPECT_EQ(test::Slice(compile.Of(withHand).record, 16, 18), (Bytes{1, 2}));
  EXPECT_EQ(compile.Of(withHand).record[9], 5);

  // With a light in the project the key glyphs start at code 4.
  uint16_t keyBase = 4;
  // RelocateText adds keyBase to each image index, so 0 becomes 4 and 1, 2 become 5, 6, and
  // keyBase itself stays as it was.
  first.RelocateText(compile.Of(first), keyBase);
  withHand.RelocateText(compile.Of(withHand), keyBase);
  EXPECT_EQ(compile.Of(first).record[16], 4);
  EXPECT_EQ(test::Slice(compile.Of(withHand).record, 16, 18), (Bytes{5, 6}));
  EXPECT_EQ(keyBase, 4);
}

TEST(FunctionKeyDownloadRecord, ActionCodesAndTheirBytes) {
  struct Case {
    const char* name;
    uint8_t action, coilOp, jumpTarget;
    uint16_t screenNo;
    int32_t value;
    Bytes bytes4to14;
  };
  // A jump sends action code 0x80 + jumpTarget and the screen big-endian (300 is 0x01, 0x2C);
  // setting a register sends type 0x02, address 40 as 0x28, 2 bytes, action 5 and -2 as FF FF FF
  // FE; each coil action sends coilOp + 1 as its code, with 0 bytes to read.
  const Case cases[] = {
      // Bytes 4..14: type code, address, bytes to read, subAddress, key
      // code, action code, value (or, for a jump, 0, 0 and the screen).
      {"jump to screen 300", 1, 0, 0, 300, 7, {0, 0, 0, 0, 0, 6, 0x80, 0, 0, 0x01, 0x2C}},
      {"jump to the alarm list", 1, 0, 1, 0, 0, {0, 0, 0, 0, 0, 6, 0x81, 0, 0, 0, 0}},
      {"jump to the time screen", 1, 0, 2, 0, 0, {0, 0, 0, 0, 0, 6, 0x82, 0, 0, 0, 0}},
      {"set register -2", 2, 0, 0, 0, -2, {0x02, 0x00, 0x28, 2, 0, 6, 5, 0xFF, 0xFF, 0xFF, 0xFE}},
      {"coil OFF", 0, 1, 0, 0, 0, {0x00, 0x00, 0x28, 0, 0, 6, 2, 0, 0, 0, 0}},
      {"coil toggle", 0, 2, 0, 0, 0, {0x00, 0x00, 0x28, 0, 0, 6, 3, 0, 0, 0, 0}},
      // The value goes with a set-coil action too, though the page hides it.
      {"coil momentary", 0, 3, 0, 0, 0x01020304, {0x00, 0x00, 0x28, 0, 0, 6, 4, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    // Each case builds in its own Compile, so the image list and the records start empty.
    test::Compile compile(3);  // register area "4x": 2 bytes
    CFunction key(compile.protocol, Point{0, 0});
    key.action = c.action;
    key.coilOp = c.coilOp;
    key.jumpTarget = c.jumpTarget;
    key.screenNo = c.screenNo;
    key.value = c.value;
    key.address = 40;
    ASSERT_TRUE(compile.Build(key).ok());
    EXPECT_EQ(test::Slice(compile.Of(key).record, 4, 15), c.bytes4to14) << c.name;
  }
}

TEST(FunctionKeyDownloadRecord, CoilAreaAndAddressByProtocol) {
  struct Case {
    uint8_t protocol;
    uint8_t areaIndex;
    Bytes bytes4to8;
  };
  // Protocols 11 and 22 pack the address and bit as 0x0123 * 16 + 5 = 0x1235, yet still send
  // subAddress 5 in byte 8; protocol 19 sends "4x" as 0x02 with 2 bytes to read.
  const Case cases[] = {
      // The third area list: "0x 1x".
      {3, 1, {0x80, 0x01, 0x23, 0, 5}},
      // The bit area list "0x 4x" rather than the third "0x 1x 3x 4x".
      {19, 1, {0x02, 0x01, 0x23, 2, 5}},
      // Word and bit in one value.
      {11, 0, {0x00, 0x12, 0x35, 0, 5}},
      {22, 0, {0x00, 0x12, 0x35, 0, 5}},
  };
  for (const Case& c : cases) {
    test::Compile compile(c.protocol);
    CFunction key(compile.protocol, Point{0, 0});
    key.areaIndex = c.areaIndex;
    key.address = 0x0123;
    key.subAddress = 5;
    ASSERT_TRUE(compile.Build(key).ok());
    EXPECT_EQ(test::Slice(compile.Of(key).record, 4, 9), c.bytes4to8) << int(c.protocol);
  }
}

TEST(FunctionKeyDownloadRecord, ParameterProtocolTypesAndWord) {
  test::Compile compile(31);
  CFunction key(compile.protocol, Point{0, 0});
  key.paramWord = 0x0304;
  key.coilParamType = 16;
  key.regParamType = 100;
  ASSERT_TRUE(compile.Build(key).ok());
  // For a coil action, byte 4 is coilParamType and bytes 5-6 carry paramWord big-endian; the coil
  // reads 0 bytes.
  EXPECT_EQ(test::Slice(compile.Of(key).record, 4, 8), (Bytes{16, 0x03, 0x04, 0}));

  // A register action switches byte 4 to regParamType, and type 100 reads 4 bytes; building again
  // into the same Compile rebuilds the one record kept for this key.
  key.action = 2;
  ASSERT_TRUE(compile.Build(key).ok());
  EXPECT_EQ(test::Slice(compile.Of(key).record, 4, 8), (Bytes{100, 0x03, 0x04, 4}));
}

TEST(FunctionKeyDownloadRecord, FlagsAndPassword) {
  test::Compile compile(3);
  CFunction key(compile.protocol, Point{0, 0});
  key.password = 1;
  ASSERT_TRUE(compile.Build(key).ok());
  // A password sets 0x40 in the flags byte and marks the compile as using a password.
  EXPECT_EQ(compile.Of(key).record[2], 0x40);
  EXPECT_TRUE(compile.flags.passwordUsed);

  key.inverse = 1;
  key.doubleSize = 1;
  key.hidden = 1;
  ASSERT_TRUE(compile.Build(key).ok());
  // inverse, doubleSize and hidden together add 0x07 to the 0x40 already set.
  EXPECT_EQ(compile.Of(key).record[2], 0x47);
}

TEST(FunctionKeyDownloadRecord, KeyCodesOfTheKeyList) {
  // The index is the face number; the key codes do not follow index order, so each one is checked.
  const Bytes codes = {0, 4, 6, 2, 3, 5, 7, 1, 10, 13, 12, 11, 18, 19, 14, 15, 16, 17, 9, 8};
  for (uint8_t face = 0; face < codes.size(); ++face) EXPECT_EQ(CFunction::KeyCode(face), codes[face]);
  EXPECT_EQ(CFunction::KeyCode(20), std::nullopt);
}

TEST(FunctionKeyDownloadRecord, KeyNumberOutsideTheListIsRefused) {
  test::Compile compile(3);
  CFunction key(compile.protocol, Point{0, 0});
  // Face 20 is one past the list, so KeyCode gives no value, Build fails naming 20, and no image
  // is added.
  key.face = 20;
  const Status status = compile.Build(key);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find("20"), std::string::npos) << status.error();
  EXPECT_TRUE(compile.tables.imageList.empty());
}

}  // namespace
}  // namespace pv570
