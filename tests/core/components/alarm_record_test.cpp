// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/AlarmStartCoil.h"
#include "core/components/CAlarmList.h"
#include "download_support.h"
#include "core/components/record_bytes_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;



TEST(AlarmListDownloadRecords, HeaderAndTextRecordsOfThreeTexts) {
  const ProtocolProfile protocol = test::Protocol(3);
  CAlarmList alarms(protocol);
  alarms.address = 100;
  alarms.texts = {"A", test::kZhong, "AB"};
  CompileTables tables;
  AlarmRecords records;
  tables.ascii = {'x'};  // characters of the screens come first
  // Text base 6 is passed. The expected text records below quote the character 中 relative to that
  // base.
  ASSERT_TRUE(alarms.BuildRecords(records, tables, 6, protocol).ok());
  // 10 fixed header bytes plus 3 per text: 10 + 3 x 3 = 19.
  EXPECT_EQ(records.headerLength, 19);
  // Each text record is a length byte, 17 zero bytes and the character codes. That is 19 bytes for
  // "A", and 20 each for 中 and "AB", so 59 in all.
  EXPECT_EQ(records.textSizes, (std::vector<uint16_t>{19, 20, 20}));
  EXPECT_EQ(records.textTotal, 59u);

  uint16_t running = 0x9000;
  // Offsets start at the running value and put text 0 after the 19 header bytes, at 0x9013. Then
  // 0x9013 + 19 = 0x9026 and 0x9026 + 20 = 0x903A. Running ends past all 78 bytes.
  alarms.AssignOffsets(records, running);
  EXPECT_EQ(running, 0x9000 + 19 + 59);
  EXPECT_EQ(records.header, (Bytes{
                               3,                 // texts
                               1, 0,              //
                               1,                 // station
                               0x00,              // "0x"
                               0x00, 0x03,        // 100 / 32
                               4,                 // width code
                               4,                 // 100 AND 0x1F
                               0,                 //
                               0, 0x90, 0x13,     // text 0 right after the header
                               1, 0x90, 0x26,     //
                               2, 0x90, 0x3A,     //
                           }));

  const Bytes zeros(17, 0);
  Bytes expected;
  // ASCII characters are sent as their index in tables.ascii. 'x' already holds 0, so 'A' becomes
  // 1 and 'B' becomes 2.
  for (const Bytes& record : {Bytes{1}, zeros, Bytes{1},                // "A"
                              Bytes{2}, zeros, Bytes{0x80, 0x06},       // 中, past the text base 6
                              Bytes{2}, zeros, Bytes{1, 2}}) {          // "AB"
    expected.insert(expected.end(), record.begin(), record.end());
  }
  EXPECT_EQ(records.textRecords, expected);
  // New ASCII characters are appended after those the screens put there first, each once.
  EXPECT_EQ(tables.ascii, (Bytes{'x', 'A', 'B'}));

  Bytes image = {0xEE};
  // Appends the header and then the text records after the byte already in the image, leaving that
  // byte untouched.
  CAlarmList::AppendRecords(records, image);
  ASSERT_EQ(image.size(), 1u + 19 + 59);
  EXPECT_EQ(test::Slice(image, 1, 20), records.header);
  EXPECT_EQ(test::Slice(image, 20, image.size()), records.textRecords);
}

TEST(AlarmListDownloadRecords, StartCoilByProtocol) {
  struct Case {
    uint8_t protocol, areaIndex;
    uint16_t address;
    uint8_t subAddress, bitOffset;
    Bytes bytes4to9;  // type code, word (2), width code, two bit values
  };
  // Each row gives the start coil's fields and the header bytes 4 to 9 they are expected to become
  // for that protocol.
  const Case cases[] = {
      {3, 0, 100, 0, 0, {0x00, 0x00, 0x03, 4, 4, 0}},
      {21, 0, 1, 2, 0, {0x00, 0x00, 0x00, 4, 2, 0}},
      // Protocols 19 and 25: 3x and 4x hold 16 coils a word, counted from 1.
      {19, 1, 4, 3, 0, {0x32, 0x00, 0x01, 4, 3, 19}},
      {19, 2, 0, 3, 0, {0x12, 0x00, 0x00, 4, 3, 0xF3}},  // the remainder of -1 is -1
      {25, 0, 0, 0, 0, {0x00, 0x07, 0xFF, 4, 0, 31}},    // address - 1 taken modulo 65536
      {20, 0, 0x0123, 0, 0, {0x22, 0x00, 0x12, 2, 3, 3}},
      {4, 0, 13, 0, 0, {0x00, 0x00, 0x01, 1, 0, 5}},
      {10, 0, 100, 0, 0, {0x00, 0x00, 0x03, 4, 0, 4}},
      {17, 0, 100, 2, 0, {0x00, 0x00, 0x03, 4, 2, 4}},
      {7, 0, 35, 0, 0, {0x00, 0x00, 0x02, 2, 3, 0}},
      {23, 0, 35, 0, 0, {0x20, 0x00, 0x02, 2, 3, 3}},
      {24, 0, 300, 0, 0, {0x10, 0x01, 0x2C, 0, 0, 0}},
      {26, 1, 53, 0, 0, {0xD2, 0x00, 0x03, 2, 0, 5}},
      {26, 0, 53, 0, 0, {0xB2, 0x00, 0x03, 2, 0, 5}},
      {27, 0, 10, 4, 0, {0x92, 0x00, 0x0A, 2, 4, 4}},  // "H" of the register list
      {28, 0, 40, 1, 0, {0x32, 0x00, 0x02, 2, 1, 8}},
      {29, 0, 5, 2, 0, {0x12, 0x00, 0x02, 2, 0, 10}},
      {36, 0, 9, 2, 0, {0x12, 0x00, 0x09, 1, 0, 2}},
      {2, 0, 100, 5, 0, {0x00, 0x00, 0x64, 1, 5, 5}},
      {9, 0, 9, 1, 6, {0x00, 0x00, 0x09, 0, 1, 6}},
      {44, 0, 7, 1, 3, {0x04, 0x00, 0x07, 4, 1, 3}},
  };
  for (const Case& c : cases) {
    const ProtocolProfile protocol = test::Protocol(c.protocol);
    CAlarmList alarms(protocol);
    alarms.areaIndex = c.areaIndex;
    alarms.address = c.address;
    alarms.subAddress = c.subAddress;
    alarms.bitOffset = c.bitOffset;
    alarms.texts = {"A"};
    CompileTables tables;
    AlarmRecords records;
    ASSERT_TRUE(alarms.BuildRecords(records, tables, 0, protocol).ok());
    // Slice is taken from 4 up to but not including 10, which are the six bytes of each row.
    EXPECT_EQ(test::Slice(records.header, 4, 10), c.bytes4to9) << "protocol " << int(c.protocol);
    // Byte 3 of the header is the list's station, whatever the protocol.
    EXPECT_EQ(records.header[3], alarms.station);
  }
}

TEST(AlarmListDownloadRecords, CountMustFitOneByte) {
  const ProtocolProfile protocol = test::Protocol(3);
  CAlarmList alarms(protocol);
  // 255 texts is the most that fits the one-byte count in header[0].
  alarms.texts.assign(255, "A");
  CompileTables tables;
  AlarmRecords records;
  ASSERT_TRUE(alarms.BuildRecords(records, tables, 0, protocol).ok());
  EXPECT_EQ(records.header[0], 255);
  // Each text's 3-byte header entry starts with its index, so the last entry, at 10 + 3 x 254,
  // holds 254.
  EXPECT_EQ(test::Slice(records.header, 10 + 3 * 254, 11 + 3 * 254), (Bytes{254}));

  alarms.texts.push_back("A");
  // A 256th text is refused, and the error names the count.
  const Status status = alarms.BuildRecords(records, tables, 0, protocol);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find("256"), std::string::npos) << status.error();
}

TEST(AlarmListDownloadRecords, TextsThePanelCannotTakeAreRefused) {
  const ProtocolProfile protocol = test::Protocol(3);
  // One text too long for its record and one with a character the panel lacks; either makes the
  // whole build fail.
  for (const std::string& text : {std::string(256, 'x'), std::string("A\x81\x40")}) {
    CAlarmList alarms(protocol);
    alarms.texts = {"ok", text};
    CompileTables tables;
    AlarmRecords records;
    EXPECT_FALSE(alarms.BuildRecords(records, tables, 0, protocol).ok());
  }
}

TEST(AlarmListDownloadRecords, EmptyListAndFreshRecordsAppendNothing) {
  const ProtocolProfile protocol = test::Protocol(3);
  CAlarmList alarms(protocol);
  EXPECT_FALSE(alarms.HasTexts());
  Bytes image;
  // Records never built append nothing.
  CAlarmList::AppendRecords(AlarmRecords{}, image);
  EXPECT_TRUE(image.empty());

  // What a run built stays with the run: the next one starts from nothing.
  alarms.texts = {"A"};
  CompileTables tables;
  AlarmRecords built;
  ASSERT_TRUE(alarms.BuildRecords(built, tables, 0, protocol).ok());
  // Built records stay in the AlarmRecords they were built into. A fresh one appends nothing, even
  // after the list has been built.
  AlarmRecords next;
  CAlarmList::AppendRecords(next, image);
  EXPECT_TRUE(image.empty());
}

TEST(AlarmListDownloadRecords, DownloadRecordsAreNotPartOfTheListsValue) {
  const ProtocolProfile protocol = test::Protocol(3);
  CAlarmList built(protocol);
  built.texts = {"A"};
  CAlarmList plain = built;
  CompileTables tables;
  AlarmRecords records;
  ASSERT_TRUE(built.BuildRecords(records, tables, 0, protocol).ok());
  // Building leaves the list's value unchanged, so it still equals its copy, while a real field
  // change does not.
  EXPECT_EQ(built, plain);
  plain.bitOffset = 1;
  EXPECT_NE(built, plain);
}

}  // namespace
}  // namespace pv570
