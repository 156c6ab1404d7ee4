// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/CDynamic.h"
#include "download_support.h"
#include "core/components/record_bytes_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;



// The record is a 12-byte head plus 4 bytes for each row sent; here one row gives 12 + 4 = 16.
TEST(DynamicDownloadRecord, NewDynamicTextHasOneRowAndA16ByteRecord) {
  test::Compile compile(3);  // register areas "4x" (2 bytes) and "3x"
  CDynamic dynamic(compile.protocol, Point{0, 0}, "AB");
  dynamic.x = 8;
  dynamic.y = 16;
  ASSERT_TRUE(compile.Build(dynamic).ok());

  EXPECT_EQ(compile.Of(dynamic).recordLength, 16);
  // Record fields are big-endian, unlike the little-endian project file.
  EXPECT_EQ(compile.Of(dynamic).record, (Bytes{
                                8, 16,       // x, y
                                0x20,        // decimal
                                1,           // station
                                0x02,        // "4x"
                                0x00, 0x00,  // address
                                2,           // bytes to read
                                0,           // subAddress
                                0,           //
                                1,           // used rows
                                2,           // maxTextLength
                                0, 0, 0, 0,  // value and entry address, filled later
                            }));
  EXPECT_EQ(compile.Of(dynamic).textBlockLength, 4);
  // Each text entry is the attribute byte, a length byte, then one code per character; "A" and "B"
  // are the first two characters seen, so they get codes 0 and 1.
  EXPECT_EQ(compile.Of(dynamic).textBlock, (Bytes{0x20, 2, 0, 1}));

  // FillTextOffsets writes the row's value (1) and the running address (0x8100) big-endian, then
  // advances the counter by the 4-byte text block.
  uint16_t running = 0x8100;
  dynamic.FillTextOffsets(compile.Of(dynamic), running);
  EXPECT_EQ(test::Slice(compile.Of(dynamic).record, 12, 16), (Bytes{0x00, 0x01, 0x81, 0x00}));
  EXPECT_EQ(running, 0x8104);
}

TEST(DynamicDownloadRecord, OnlyRowsWithAValueGoInTableOrder) {
  test::Compile compile(3);
  CDynamic dynamic(compile.protocol);
  dynamic.texts[0] = "X";
  dynamic.valueStrings[0] = "7";
  dynamic.values[0] = 7;
  dynamic.texts[1] = "Y";  // a text without a value is not sent
  dynamic.texts[2] = test::kZhong;
  dynamic.valueStrings[2] = "-1";
  dynamic.values[2] = -1;
  dynamic.texts[5] = "Z";
  dynamic.valueStrings[5] = "74565";
  dynamic.values[5] = 0x12345;  // only the low 16 bits are sent
  ASSERT_TRUE(compile.Build(dynamic).ok());

  // Three rows are sent (0, 2 and 5), so the record is 12 + 3 * 4 = 24 bytes, with the row count 3
  // in byte 10.
  EXPECT_EQ(compile.Of(dynamic).recordLength, 24);
  EXPECT_EQ(compile.Of(dynamic).record[10], 3);
  // The two-byte character gets code 0x8000, numbered apart from the one-byte codes 0 and 1 that X
  // and Z get.
  EXPECT_EQ(compile.Of(dynamic).textBlock, (Bytes{
                                   0x20, 1, 0x00,        // "X"
                                   0x20, 2, 0x80, 0x00,  // 中
                                   0x20, 1, 0x01,        // "Z"
                               }));
  // RelocateText adds the base only to two-byte codes: 0x8000 + 3 = 0x8003, while the one-byte
  // codes stay 0x00 and 0x01.
  uint16_t base = 3;
  dynamic.RelocateText(compile.Of(dynamic), base);
  EXPECT_EQ(compile.Of(dynamic).textBlock, (Bytes{0x20, 1, 0x00, 0x20, 2, 0x80, 0x03, 0x20, 1, 0x01}));

  uint16_t running = 0x9000;
  dynamic.FillTextOffsets(compile.Of(dynamic), running);
  // The entries are 3, 4 and 3 bytes long, so their addresses are 0x9000, 0x9003 and 0x9007 and
  // the counter ends at 0x900A; -1 goes as 0xFFFF and 0x12345 as 0x2345.
  EXPECT_EQ(test::Slice(compile.Of(dynamic).record, 12, 24), (Bytes{
                                               0x00, 0x07, 0x90, 0x00,  //
                                               0xFF, 0xFF, 0x90, 0x03,  //
                                               0x23, 0x45, 0x90, 0x07,  //
                                           }));
  EXPECT_EQ(running, 0x900A);
}

// 64 rows give 12 + 64 * 4 = 268 bytes, and 64 one-character entries of 3 bytes each.
TEST(DynamicDownloadRecord, AllSixtyFourRowsGiveA268ByteRecord) {
  test::Compile compile(3);
  CDynamic dynamic(compile.protocol);
  for (size_t row = 0; row < CDynamic::kRows; ++row) {
    dynamic.texts[row] = "T";
    dynamic.valueStrings[row] = std::to_string(row);
    dynamic.values[row] = static_cast<int32_t>(row);
  }
  ASSERT_TRUE(compile.Build(dynamic).ok());
  EXPECT_EQ(compile.Of(dynamic).recordLength, 268);
  EXPECT_EQ(compile.Of(dynamic).record.size(), 268u);
  EXPECT_EQ(compile.Of(dynamic).record[10], 64);
  EXPECT_EQ(compile.Of(dynamic).textBlockLength, 64 * 3);
}

TEST(DynamicDownloadRecord, TwoDynamicTextsShareTheTextBlock) {
  test::Compile compile(3);
  CDynamic first(compile.protocol, Point{0, 0}, "AB");
  CDynamic second(compile.protocol, Point{0, 0}, "BA" + test::kZhong);
  second.texts[1] = "C";
  second.valueStrings[1] = "2";
  second.values[1] = 2;
  ASSERT_TRUE(compile.Build(first).ok());
  ASSERT_TRUE(compile.Build(second).ok());
  // The tables are shared across Build calls, so "B" and "A" keep codes 1 and 0 from the first
  // component and "C" gets the next code, 2; the length byte 4 counts 中 as two bytes.
  EXPECT_EQ(compile.Of(second).textBlock, (Bytes{0x20, 4, 1, 0, 0x80, 0x00, 0x20, 1, 2}));

  uint16_t running = 0x9000;
  first.FillTextOffsets(compile.Of(first), running);
  second.FillTextOffsets(compile.Of(second), running);
  // The second one's first entry follows the first one's whole text block.
  EXPECT_EQ(test::Slice(compile.Of(second).record, 14, 16), (Bytes{0x90, 0x04}));
  // Its "BA中" entry is 6 bytes, so the next entry starts at 0x9004 + 6 = 0x900A, and 3 more bytes
  // end the counter at 0x900D.
  EXPECT_EQ(test::Slice(compile.Of(second).record, 18, 20), (Bytes{0x90, 0x0A}));
  EXPECT_EQ(running, 0x900D);

  // AppendTextBlock has to run in the same order as FillTextOffsets for the filled addresses to
  // point at the appended entries.
  std::vector<uint8_t> block;
  first.AppendTextBlock(compile.Of(first), block);
  second.AppendTextBlock(compile.Of(second), block);
  EXPECT_EQ(block, (Bytes{0x20, 2, 0, 1, 0x20, 4, 1, 0, 0x80, 0x00, 0x20, 1, 2}));
}

TEST(DynamicDownloadRecord, AttributesAddressAndReadLength) {
  test::Compile compile(3);
  CDynamic dynamic(compile.protocol, Point{0, 0}, "A");
  dynamic.inverse = 1;
  dynamic.doubleSize = 1;
  dynamic.settable = 1;
  dynamic.signedFlag = 1;
  dynamic.decimalMode = 1;
  dynamic.station = 9;
  dynamic.areaIndex = 1;  // "3x"
  dynamic.address = 0x1234;
  dynamic.regCount = 2;
  dynamic.subAddress = 3;
  ASSERT_TRUE(compile.Build(dynamic).ok());
  // Area "3x" is sent as 0x82, the address 0x1234 big-endian, and two 2-byte registers as 4 bytes
  // to read; byte 10 is one row and byte 11 the text length 1.
  EXPECT_EQ(test::Slice(compile.Of(dynamic).record, 0, 12), (Bytes{0, 0, 0x3B, 9, 0x82, 0x12, 0x34, 4, 3, 0, 1, 1}));
  // Every text entry repeats the attributes.
  EXPECT_EQ(compile.Of(dynamic).textBlock[0], 0x3B);
}

TEST(DynamicDownloadRecord, ParameterProtocolSendsTypeAndParameterAddress) {
  test::Compile compile(31);
  CDynamic dynamic(compile.protocol, Point{0, 0}, "A");
  dynamic.paramType = 50;  // a 16-bit parameter
  dynamic.paramAddress = 0x0105;
  dynamic.address = 0x77;
  ASSERT_TRUE(compile.Build(dynamic).ok());
  // With protocol 31, byte 4 carries paramType and bytes 5-6 carry paramAddress in place of the
  // area and the register address, so address 0x77 is not sent; the 16-bit type reads 2 bytes.
  EXPECT_EQ(test::Slice(compile.Of(dynamic).record, 4, 8), (Bytes{50, 0x01, 0x05, 2}));
}

// A 256-byte row text does not fit the one-byte length of a text entry, so Build fails and names
// the length.
TEST(DynamicDownloadRecord, RowTextTooLongIsRefused) {
  test::Compile compile(3);
  CDynamic dynamic(compile.protocol, Point{0, 0}, std::string(256, 'x'));
  const Status status = compile.Build(dynamic);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find("256"), std::string::npos) << status.error();
}

// FromJson accepts 65 rows, but Build refuses more than the 64 the panel takes, and the error
// names the count.
TEST(DynamicDownloadRecord, MoreRowsThanThePanelTakesAreRefused) {
  test::Compile compile(3);
  CDynamic dynamic(compile.protocol);
  Json j;
  j["texts"] = std::vector<std::string>(65, "T");
  j["values"] = std::vector<int>(65, 1);
  j["valueStrings"] = std::vector<std::string>(65, "1");
  ASSERT_TRUE(dynamic.FromJson(j).ok());
  ASSERT_EQ(dynamic.RowCount(), 65u);
  const Status status = compile.Build(dynamic);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find("65"), std::string::npos) << status.error();
}

// Build leaves the component's JSON unchanged, and a fresh Compile yields the same 16-byte record
// and block, so nothing from the first build stays on the component.
TEST(DynamicDownloadRecord, BuildingLeavesTheComponentAsItWas) {
  test::Compile compile(3);
  CDynamic dynamic(compile.protocol, Point{0, 0}, "AB");
  Json before;
  dynamic.ToJson(before);
  ASSERT_TRUE(compile.Build(dynamic).ok());
  Json after;
  dynamic.ToJson(after);
  EXPECT_EQ(after, before);

  // A second compile builds the same record again, not twice the rows.
  test::Compile again(3);
  ASSERT_TRUE(again.Build(dynamic).ok());
  EXPECT_EQ(again.Of(dynamic).recordLength, 16);
  EXPECT_EQ(again.Of(dynamic).textBlock, (Bytes{0x20, 2, 0, 1}));
  EXPECT_EQ(again.Of(dynamic).record, compile.Of(dynamic).record);
}

}  // namespace
}  // namespace pv570
