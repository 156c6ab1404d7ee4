// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/CChars.h"
#include "core/components/TextEncode.h"
#include "download_support.h"
#include "core/components/record_bytes_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;

// GBK: three GB2312 characters, and one GBK character outside GB2312.
const std::string kWen = "\xCE\xC4";    // 文
const std::string kZi = "\xD7\xD6";     // 字
const std::string kOutsideGb2312 = "\x81\x40";  // 丂, U+4E02

// Encodes `gbk` into a record of exactly its length.
Bytes Encode(CompileTables& tables, const std::string& gbk, uint16_t base = 0) {
  Bytes record(gbk.size(), 0xEE);
  const Status status = TextEncode(tables, record, gbk, 0, base);
  EXPECT_TRUE(status.ok()) << status.error();
  return record;
}

TEST(TextEncode, RepeatedCharacterTakesOneTableEntry) {
  CompileTables tables;
  EXPECT_EQ(Encode(tables, "AA"), (Bytes{0, 0}));
  EXPECT_EQ(tables.ascii, (Bytes{'A'}));
  EXPECT_TRUE(tables.chinese.empty());
}

TEST(TextEncode, TextsShareTheTablesInFirstUseOrder) {
  CompileTables tables;
  EXPECT_EQ(Encode(tables, "AB"), (Bytes{0, 1}));
  EXPECT_EQ(Encode(tables, "BA"), (Bytes{1, 0}));
  EXPECT_EQ(tables.ascii, (Bytes{'A', 'B'}));
}

TEST(TextEncode, ChineseCharactersAreNumberedFrom0x8000PlusBase) {
  CompileTables tables;
  // The third distinct Chinese character is 0x8002 before relocation.
  EXPECT_EQ(Encode(tables, test::kZhong + "A" + kWen + test::kZhong + kZi),
            (Bytes{0x80, 0x00, 0x00, 0x80, 0x01, 0x80, 0x00, 0x80, 0x02}));
  ASSERT_EQ(tables.chinese.size(), 3u);
  EXPECT_EQ(tables.chinese[2], (std::array<uint8_t, 2>{0xD7, 0xD6}));

  // With a base the codes start past it; known characters keep their place.
  EXPECT_EQ(Encode(tables, kZi + "B" + kWen, 6),
            (Bytes{0x80, 0x08, 0x01, 0x80, 0x07}));
}

TEST(TextEncode, WritesAtTheOffsetAndNowhereElse) {
  CompileTables tables;
  Bytes record(6, 0xEE);
  ASSERT_TRUE(TextEncode(tables, record, "A" + test::kZhong, 2, 0).ok());
  EXPECT_EQ(record, (Bytes{0xEE, 0xEE, 0x00, 0x80, 0x00, 0xEE}));
}

TEST(TextEncode, RefusesACharacterThePanelCannotShow) {
  struct Case {
    std::string text;
    std::string named;  // the character in UTF-8, and its GBK bytes
    std::string hex;
  };
  const Case cases[] = {
      {"AB" + kOutsideGb2312, "丂", "0x8140"},
      {test::kZhong + "\xA1", "\\xA1", "0xA1"},  // a lead byte without its second byte
  };
  for (const Case& c : cases) {
    CompileTables tables;
    Bytes record(c.text.size(), 0xEE);
    const Status status = TextEncode(tables, record, c.text, 0, 0);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find(c.named), std::string::npos) << status.error();
    EXPECT_NE(status.error().find(c.hex), std::string::npos) << status.error();
    // Nothing is half done: no table entry, no byte written.
    EXPECT_TRUE(tables.ascii.empty());
    EXPECT_TRUE(tables.chinese.empty());
    EXPECT_EQ(record, Bytes(c.text.size(), 0xEE));
  }
}

TEST(TextEncode, RefusesATextItsOneByteLengthCannotCount) {
  CompileTables tables;
  Bytes record(300, 0);
  EXPECT_TRUE(TextEncode(tables, record, std::string(255, 'x'), 0, 0).ok());

  const Status status = TextEncode(tables, record, std::string(256, 'x'), 0, 0);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find("256"), std::string::npos) << status.error();
  EXPECT_NE(status.error().find("255"), std::string::npos) << status.error();
}

TEST(TextEncode, NeverWritesPastTheRecord) {
  CompileTables tables;
  Bytes record(4, 0);
  EXPECT_FALSE(TextEncode(tables, record, "ABC", 2, 0).ok());
  EXPECT_FALSE(TextEncode(tables, record, "A", 5, 0).ok());
  EXPECT_EQ(record, Bytes(4, 0));
}

TEST(RelocateEncodedText, AddsTheOffsetToDoubleByteCodesOnly) {
  //                 'a'   中 0x8002    'b'   字 0x80FF    (outside the range)
  Bytes bytes = {0x01, 0x80, 0x02, 0x05, 0x80, 0xFF, 0x80, 0x00};
  RelocateEncodedText(bytes, 0, 6, 4);
  EXPECT_EQ(bytes, (Bytes{0x01, 0x80, 0x06, 0x05, 0x81, 0x03, 0x80, 0x00}));

  // A range that ends past the bytes stops at their end.
  RelocateEncodedText(bytes, 6, 100, 1);
  EXPECT_EQ(bytes, (Bytes{0x01, 0x80, 0x06, 0x05, 0x81, 0x03, 0x80, 0x01}));
}

TEST(TextDownloadRecord, HoldsPositionAttributesAndTheEncodedText) {
  test::Compile compile(3);
  CChars text(compile.protocol, Point{0, 0}, "A" + test::kZhong);
  text.x = 40;
  text.y = 12;
  text.inverse = 1;
  text.doubleSize = 1;
  ASSERT_TRUE(compile.Build(text).ok());
  EXPECT_EQ(compile.Of(text).recordLength, 7);
  EXPECT_EQ(compile.Of(text).record, (Bytes{40, 12, 0x03, 3, 0x00, 0x80, 0x00}));

  // Relocation moves the Chinese code past the glyphs in front of it.
  uint16_t base = 5;
  text.RelocateText(compile.Of(text), base);
  EXPECT_EQ(compile.Of(text).record, (Bytes{40, 12, 0x03, 3, 0x00, 0x80, 0x05}));
  EXPECT_EQ(base, 5);

  // The record belongs to the compile: another one starts from nothing.
  test::Compile again(3);
  ASSERT_TRUE(again.Build(text).ok());
  EXPECT_EQ(again.Of(text).record, (Bytes{40, 12, 0x03, 3, 0x00, 0x80, 0x00}));
}

TEST(TextDownloadRecord, AttributeBitsAndAnAmpersand) {
  struct Case {
    uint8_t inverse, doubleSize, attributes;
  };
  for (const Case c : {Case{0, 0, 0x00}, Case{1, 0, 0x01}, Case{0, 1, 0x02}, Case{2, 7, 0x03}}) {
    test::Compile compile(3);
    // An ampersand is a character like any other: three bytes, three codes.
    CChars text(compile.protocol, Point{0, 0}, "A&B");
    text.inverse = c.inverse;
    text.doubleSize = c.doubleSize;
    ASSERT_TRUE(compile.Build(text).ok());
    EXPECT_EQ(compile.Of(text).record, (Bytes{0, 0, c.attributes, 3, 0, 1, 2})) << int(c.inverse) << int(c.doubleSize);
  }
}

TEST(TextDownloadRecord, TwoTextsShareTheCharacterTables) {
  test::Compile compile(3);
  CChars first(compile.protocol, Point{0, 0}, "AB");
  CChars second(compile.protocol, Point{0, 0}, "BA" + test::kZhong);
  ASSERT_TRUE(compile.Build(first).ok());
  ASSERT_TRUE(compile.Build(second).ok());
  EXPECT_EQ(Bytes(compile.Of(first).record.begin() + 4, compile.Of(first).record.end()), (Bytes{0, 1}));
  EXPECT_EQ(Bytes(compile.Of(second).record.begin() + 4, compile.Of(second).record.end()), (Bytes{1, 0, 0x80, 0x00}));
}

TEST(TextDownloadRecord, TextTooLongOrNotShowableIsRefused) {
  test::Compile compile(3);
  CChars longText(compile.protocol, Point{0, 0}, std::string(300, 'x'));
  const Status tooLong = compile.Build(longText);
  ASSERT_FALSE(tooLong.ok());
  EXPECT_NE(tooLong.error().find("300"), std::string::npos) << tooLong.error();

  CChars outside(compile.protocol, Point{0, 0}, "A" + kOutsideGb2312);
  const Status notShown = compile.Build(outside);
  ASSERT_FALSE(notShown.ok());
  EXPECT_NE(notShown.error().find("丂"), std::string::npos) << notShown.error();
}

}  // namespace
}  // namespace pv570
