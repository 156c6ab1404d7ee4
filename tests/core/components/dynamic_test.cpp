// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/archive/ArchiveError.h"
#include "core/components/CDynamic.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

// A string list of `count` entries: the given strings, then empty ones.
Bytes StringList(uint16_t count, std::initializer_list<Bytes> strings) {
  // Counts are 16-bit little-endian; each given string brings its own length prefix, and each
  // remaining entry is a single zero length byte, so strings must not outnumber count.
  Bytes out = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
  for (const Bytes& s : strings) out.insert(out.end(), s.begin(), s.end());
  out.resize(out.size() + count - strings.size(), 0x00);
  return out;
}

// A value list of `count` entries: the given 4-byte values, then zeros.
Bytes ValueList(uint16_t count, std::initializer_list<Bytes> values) {
  // The same 16-bit count, then 4 bytes per value, with 4 zero bytes for each entry not given.
  Bytes out = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
  for (const Bytes& v : values) out.insert(out.end(), v.begin(), v.end());
  out.resize(out.size() + 4 * (count - values.size()), 0x00);
  return out;
}

// Multi-byte fields are little-endian, and each field has a distinct value, so any field read out
// of place fails its own check.
const Bytes kHead = {
    0x08,                    // kind
    0x08, 0x00, 0x00, 0x00,  // x = 8
    0x10, 0x00, 0x00, 0x00,  // y = 16
    0x01,                    // doubleSize
    0x02,                    // inverse
    0x03,                    // station
    0x04,                    // areaIndex
    0x06, 0x05,              // address 0x0506
    0x07,                    // regCount
    0x08,                    // decimalMode
};
// Rows 1 and 2 in use: "ab" for 1, "中" for -2.
const Bytes kRows = Cat({
    StringList(64, {{0x02, 'a', 'b'}, {0x02, 0xD6, 0xD0}}),
    ValueList(64, {{0x01, 0x00, 0x00, 0x00}, {0xFE, 0xFF, 0xFF, 0xFF}}),
    StringList(64, {{0x01, '1'}, {0x02, '-', '2'}}),
});
const Bytes kSubAddress = {0x09};
// paramAddress is little-endian: 0x0D, 0x0C is 0x0C0D.
const Bytes kDynamicParamFields = {
    0x0A,        // paramIndex
    0x0B,        // paramType
    0x0D, 0x0C,  // paramAddress 0x0C0D
};
const Bytes kSettable = {0x01};

// Written also emits the 99 trailing zero bytes, so the round trip compares the record in full.
const Bytes kFullRecord = Cat({kHead, kRows, kSubAddress, kDynamicParamFields, kSettable, Zeros(99)});

TEST(DynamicRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  CDynamic dyn(Profile(3));
  ASSERT_EQ(test::ReadInto(dyn, kFullRecord), 0u);
  EXPECT_EQ(dyn.kind, 8);
  EXPECT_EQ(dyn.x, 8);
  EXPECT_EQ(dyn.y, 16);
  EXPECT_EQ(dyn.doubleSize, 1);
  EXPECT_EQ(dyn.inverse, 2);
  EXPECT_EQ(dyn.station, 3);
  EXPECT_EQ(dyn.areaIndex, 4);
  EXPECT_EQ(dyn.address, 0x0506);
  EXPECT_EQ(dyn.regCount, 7);
  EXPECT_EQ(dyn.decimalMode, 8);
  // Each list holds 64 entries, so there are 64 rows even though only two are in use.
  ASSERT_EQ(dyn.RowCount(), 64u);
  EXPECT_EQ(dyn.texts[0], "ab");
  EXPECT_EQ(dyn.texts[1], "\xD6\xD0");
  EXPECT_EQ(dyn.values[1], -2);
  EXPECT_EQ(dyn.valueStrings[1], "-2");
  // Row 1 holds "-2" and counts as used, row 2 holds nothing, and index 64 is past the last row
  // and reports unused rather than failing.
  EXPECT_TRUE(dyn.RowUsed(1));
  EXPECT_FALSE(dyn.RowUsed(2));
  EXPECT_FALSE(dyn.RowUsed(64));
  EXPECT_EQ(dyn.subAddress, 9);
  EXPECT_EQ(dyn.paramIndex, 0x0A);
  EXPECT_EQ(dyn.paramType, 0x0B);
  EXPECT_EQ(dyn.paramAddress, 0x0C0D);
  EXPECT_EQ(dyn.settable, 1);
  // The rectangle after loading: the longest text is 2 bytes, double size.
  EXPECT_EQ(dyn.MaxTextLength(), 2);
  // At 2.25 pixels per dot, (8, 16) dots are (18, 36) pixels; double size makes each text byte 36
  // pixels wide and the row 72 high.
  EXPECT_EQ(dyn.CanvasRect(), (Rect{18, 36, 18 + 2 * 36, 36 + 72}));
  EXPECT_EQ(test::Written(dyn), kFullRecord);
}

TEST(DynamicRecord, VersionDecidesWhatTheRecordHolds) {
  struct Case {
    int version;
    Bytes tail;  // what the file holds after subAddress
    bool param;
    bool settable;
  };
  // Files up to version 10 end at subAddress, versions 11 and 12 add the parameter fields, and
  // version 13 also adds settable; fields not in the file read as zero.
  const Case cases[] = {
      {1, {}, false, false},
      {10, {}, false, false},
      {11, kDynamicParamFields, true, false},
      {12, kDynamicParamFields, true, false},
      {13, Cat({kDynamicParamFields, kSettable}), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const Bytes file = Cat({kHead, kRows, kSubAddress, c.tail, Zeros(99)});
    CDynamic dyn(Profile(3));
    ASSERT_EQ(test::ReadInto(dyn, file, c.version), 0u);
    EXPECT_EQ(dyn.subAddress, 9);
    EXPECT_EQ(dyn.paramAddress, c.param ? 0x0C0D : 0);
    EXPECT_EQ(dyn.paramType, c.param ? 0x0B : 0);
    EXPECT_EQ(dyn.settable, c.settable ? 1 : 0);
    // Always written in full.
    EXPECT_EQ(test::Written(dyn).size(), kFullRecord.size());
  }
}

TEST(DynamicRecord, ListsOfOtherLengthsArePaddedToSixtyFourRows) {
  // The shape of a converted old project: 32 texts and values, 64 value strings.
  const Bytes converted = Cat({
      kHead,
      StringList(32, {{0x01, 'x'}}),
      ValueList(32, {{0x01, 0x00, 0x00, 0x00}}),
      StringList(64, {{0x01, '1'}}),
      kSubAddress, kDynamicParamFields, kSettable, Zeros(99),
  });
  CDynamic dyn(Profile(3));
  ASSERT_EQ(test::ReadInto(dyn, converted), 0u);
  // The shorter lists are padded, so texts, values and value strings all end up with 64 entries,
  // and writing emits the padded lists.
  EXPECT_EQ(dyn.RowCount(), 64u);
  EXPECT_EQ(dyn.values.size(), 64u);
  EXPECT_EQ(dyn.valueStrings.size(), 64u);
  EXPECT_EQ(dyn.texts[0], "x");
  const Bytes rewritten = Cat({
      kHead,
      StringList(64, {{0x01, 'x'}}),
      ValueList(64, {{0x01, 0x00, 0x00, 0x00}}),
      StringList(64, {{0x01, '1'}}),
      kSubAddress, kDynamicParamFields, kSettable, Zeros(99),
  });
  EXPECT_EQ(test::Written(dyn), rewritten);

  // Lists with no entries at all, and lists longer than 64 whose last row
  // holds something: nothing read is lost, every row is addressable.
  const Bytes uneven = Cat({
      kHead,
      StringList(0, {}),
      ValueList(70, {}),
      Cat({Bytes{70, 0}, Zeros(69), Bytes{0x01, '7'}}),  // row 70 holds "7"
      kSubAddress, kDynamicParamFields, kSettable, Zeros(99),
  });
  ASSERT_EQ(test::ReadInto(dyn, uneven), 0u);
  // The longest list sets the row count, so there are 70 rows and the shorter lists are padded to
  // match; with no text at all, MaxTextLength is 0.
  EXPECT_EQ(dyn.RowCount(), 70u);
  EXPECT_EQ(dyn.values.size(), 70u);
  EXPECT_EQ(dyn.valueStrings[69], "7");
  EXPECT_EQ(dyn.MaxTextLength(), 0);
}

TEST(DynamicRecord, ListCountBeyondTheFileIsAnArchiveError) {
  // The first list claims 0xFFFF entries, far more than the file holds, and the read throws
  // ArchiveError.
  const Bytes file = Cat({kHead, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, Zeros(20)});
  CDynamic dyn(Profile(3));
  EXPECT_THROW(test::ReadInto(dyn, file), ArchiveError);
}

TEST(Dynamic, PlacingConstructorStartsWithOneUsedRow) {
  const CDynamic dyn(Profile(5), Point{45, 18}, "\xD4\xCB\xD0\xD0");  // "运行"
  EXPECT_EQ(dyn.kind, 8);
  // 45 and 18 pixels at 2.25 pixels per dot are 20 and 8 dots, while CanvasRect still starts at
  // the placement point.
  EXPECT_EQ(dyn.x, 20);
  EXPECT_EQ(dyn.y, 8);
  EXPECT_EQ(dyn.address, 0);  // not the base's 16 for protocol 5
  EXPECT_EQ(dyn.station, 0);
  EXPECT_EQ(dyn.settable, 0);
  ASSERT_EQ(dyn.RowCount(), CDynamic::kRows);
  EXPECT_EQ(dyn.values.size(), CDynamic::kRows);
  EXPECT_EQ(dyn.valueStrings.size(), CDynamic::kRows);
  EXPECT_EQ(dyn.texts[0], "\xD4\xCB\xD0\xD0");
  // The placing constructor gives row 0 the value 1 and its string "1", and leaves every other row
  // unused.
  EXPECT_EQ(dyn.valueStrings[0], "1");
  EXPECT_EQ(dyn.values[0], 1);
  for (size_t row = 1; row < CDynamic::kRows; ++row) EXPECT_FALSE(dyn.RowUsed(row)) << row;
  EXPECT_EQ(dyn.MaxTextLength(), 4);
  // Four text bytes at 18 pixels each make the width 72, and a normal-size row is 36 pixels high.
  EXPECT_EQ(dyn.CanvasRect(), (Rect{45, 18, 45 + 4 * 18, 18 + 36}));
}

TEST(Dynamic, WidthIsTheLongestOfAllRows) {
  CDynamic dyn(Profile(3), Point{0, 0}, "a");
  dyn.texts[63] = std::string(12, 'z');  // even a row not in use
  EXPECT_EQ(dyn.MaxTextLength(), 12);
  // 12 bytes at 18 pixels each.
  EXPECT_EQ(dyn.RectAt(0, 0).width(), 12 * 18);
}

TEST(Dynamic, CloneKeepsTheRows) {
  CDynamic dyn(Profile(3));
  ASSERT_EQ(test::ReadInto(dyn, kFullRecord), 0u);
  const auto base = dyn.Clone();
  const auto& copy = static_cast<const CDynamic&>(*base);
  EXPECT_EQ(test::Written(copy), kFullRecord);
  EXPECT_EQ(copy.MaxTextLength(), 2);
}

TEST(DynamicJson, RoundTripGivesTheSameRecordAndListsOnlyRowsInUse) {
  CDynamic dyn(Profile(3));
  ASSERT_EQ(test::ReadInto(dyn, kFullRecord), 0u);
  Json j;
  dyn.ToJson(j);
  // ToJson lists only rows 0 and 1, the ones in use, and gives row 1's stored two bytes as the
  // character 中.
  EXPECT_EQ(j["texts"], Json::parse(R"(["ab", "中"])"));
  EXPECT_EQ(j["values"], Json::parse("[1, -2]"));
  EXPECT_EQ(j["valueStrings"], Json::parse(R"(["1", "-2"])"));
  EXPECT_EQ(test::Written(test::ThroughJson(dyn, Profile(3))), kFullRecord);

  // More than 64 rows come back as they were.
  dyn.texts.resize(66);
  dyn.values.resize(66);
  dyn.valueStrings.resize(66);
  dyn.valueStrings[65] = "9";
  const CDynamic back = test::ThroughJson(dyn, Profile(3));
  EXPECT_EQ(back.RowCount(), 66u);
  EXPECT_EQ(test::Written(back), test::Written(dyn));
}

TEST(DynamicJson, WrongTypesAreFieldErrors) {
  CDynamic dyn(Profile(3));
  EXPECT_FALSE(dyn.FromJson(Json::parse(R"({"texts": "ab"})")).ok());
  EXPECT_FALSE(dyn.FromJson(Json::parse(R"({"values": [1, "2"]})")).ok());
  // 4294967296 is 2^32, one past what a 32-bit value holds, so it is refused just like a string in
  // the list.
  EXPECT_FALSE(dyn.FromJson(Json::parse(R"({"values": [4294967296]})")).ok());
  // A failed read leaves the rows whole.
  EXPECT_EQ(dyn.RowCount(), CDynamic::kRows);
  EXPECT_EQ(dyn.values.size(), CDynamic::kRows);
}

}  // namespace
}  // namespace pv570
