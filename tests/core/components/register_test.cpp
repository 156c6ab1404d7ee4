// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/components/CRegister.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

// Every field a distinct value, so a swapped or missing field shows.
const Bytes kRegisterFields = {
    0x02,                    // kind
    0x10, 0x00, 0x00, 0x00,  // x = 16
    0x20, 0x00, 0x00, 0x00,  // y = 32
    0x01,                    // doubleSize
    0x02,                    // inverse
    0x03,                    // station
    0x04,                    // areaIndex
    0x06, 0x05,              // address 0x0506
    0x07,                    // regCount
    0x09,                    // digits
    0x08,                    // decimals
    0x0A,                    // settable
    0x0B,                    // limitsOn
    0x0F, 0x0E, 0x0D, 0x0C,  // inputHigh 0x0C0D0E0F
    0x13, 0x12, 0x11, 0x10,  // inputLow 0x10111213
    0x17, 0x16, 0x15, 0x14,  // engHigh 0x14151617
    0xFE, 0xFF, 0xFF, 0xFF,  // engLow -2
    0x1C,                    // passwordProtected
    0x1D,                    // decimalMode
    0x01,                    // signedFlag
    0x1F,                    // dataMode
    0x20,                    // subAddress
};
// Parameter fields follow the main ones in the file record. Like every multi-byte field here they
// are little-endian, so 24 23 reads as 0x2324.
const Bytes kRegisterParamFields = {
    0x21,        // paramIndex
    0x22,        // paramType
    0x24, 0x23,  // paramAddress 0x2324
};

// The 99 trailing zeros belong to the record: ReadInto reports nothing left over, and writing back
// reproduces them.
TEST(RegisterRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  const Bytes file = Cat({kRegisterFields, kRegisterParamFields, Zeros(99)});
  CRegister reg(Profile(3));
  ASSERT_EQ(test::ReadInto(reg, file), 0u);
  EXPECT_EQ(reg.kind, 2);
  EXPECT_EQ(reg.x, 16);
  EXPECT_EQ(reg.y, 32);
  EXPECT_EQ(reg.doubleSize, 1);
  EXPECT_EQ(reg.inverse, 2);
  EXPECT_EQ(reg.station, 3);
  EXPECT_EQ(reg.areaIndex, 4);
  EXPECT_EQ(reg.address, 0x0506);
  EXPECT_EQ(reg.regCount, 7);
  EXPECT_EQ(reg.digits, 9);
  EXPECT_EQ(reg.decimals, 8);
  EXPECT_EQ(reg.settable, 0x0A);
  EXPECT_EQ(reg.limitsOn, 0x0B);
  EXPECT_EQ(reg.inputHigh, 0x0C0D0E0F);
  EXPECT_EQ(reg.inputLow, 0x10111213);
  EXPECT_EQ(reg.engHigh, 0x14151617);
  EXPECT_EQ(reg.engLow, -2);
  EXPECT_EQ(reg.passwordProtected, 0x1C);
  EXPECT_EQ(reg.decimalMode, 0x1D);
  EXPECT_EQ(reg.signedFlag, 1);
  EXPECT_EQ(reg.dataMode, 0x1F);
  EXPECT_EQ(reg.subAddress, 0x20);
  EXPECT_EQ(reg.paramIndex, 0x21);
  EXPECT_EQ(reg.paramType, 0x22);
  EXPECT_EQ(reg.paramAddress, 0x2324);
  // The rectangle after loading: 9 digits + sign + point = 11 cells, double size.
  EXPECT_EQ(reg.CanvasRect(), (Rect{36, 72, 36 + 11 * 36, 72 + 72}));
  EXPECT_EQ(test::Written(reg), file);
}

// Files before version 11 have no parameter fields. Reading them consumes the record exactly and
// leaves the parameters at 0, but writing always uses the current layout, with 4 zero bytes in
// their place.
TEST(RegisterRecord, ParameterFieldsFromVersion11On) {
  const Bytes full = Cat({kRegisterFields, kRegisterParamFields, Zeros(99)});
  const Bytes old = Cat({kRegisterFields, Zeros(99)});
  const Bytes oldWrittenFull = Cat({kRegisterFields, Zeros(4), Zeros(99)});
  for (int version : {1, 10}) {
    CRegister reg(Profile(3));
    ASSERT_EQ(test::ReadInto(reg, old, version), 0u) << version;
    EXPECT_EQ(reg.paramIndex, 0) << version;
    EXPECT_EQ(reg.paramType, 0) << version;
    EXPECT_EQ(reg.paramAddress, 0) << version;
    EXPECT_EQ(test::Written(reg), oldWrittenFull) << version;
  }
  for (int version : {11, 12, 13}) {
    CRegister reg(Profile(3));
    ASSERT_EQ(test::ReadInto(reg, full, version), 0u) << version;
    EXPECT_EQ(reg.paramAddress, 0x2324) << version;
    EXPECT_EQ(test::Written(reg), full) << version;
  }
}

// Address, station and full scale come from the protocol profile; the other defaults are the same
// in each case.
TEST(Register, PlacingConstructorDefaultsDependOnTheProtocol) {
  struct Case {
    uint8_t protocol;
    std::vector<std::string> areas;
    uint16_t address;
    uint8_t station;
    int32_t high;
  };
  const Case cases[] = {
      {3, {"4x", "3x"}, 0, 1, 65535},  // the base's address 1 is overridden
      {7, {"4x"}, 1024, 1, 65535},
      {2, {"DM"}, 0, 2, 65535},
      {31, {"RC"}, 0, 1, 65535},   // parameters: always 2 bytes
      {1, {"VD"}, 0, 1, -1},       // 32-bit area: all bits set
      {1, {"VB"}, 0, 1, 255},      // byte area
  };
  for (const Case& c : cases) {
    const CRegister reg(Profile(c.protocol, c.areas), Point{20, 30});
    SCOPED_TRACE(static_cast<int>(c.protocol));
    EXPECT_EQ(reg.kind, 2);
    // The click (20, 30) is stored in dots at 4/9, rounded: 20 x 4/9 + 0.5 gives 9 and 30 x 4/9 +
    // 0.5 gives 13. The rectangle is rebuilt from those dots at 9/4, which is why its top is 29,
    // not 30.
    EXPECT_EQ(reg.x, 9);
    EXPECT_EQ(reg.y, 13);
    EXPECT_EQ(reg.address, c.address);
    EXPECT_EQ(reg.station, c.station);
    EXPECT_EQ(reg.digits, 5);
    EXPECT_EQ(reg.decimals, 0);
    EXPECT_EQ(reg.signedFlag, 0);
    EXPECT_EQ(reg.limitsOn, 0);
    // The full scale follows the element size: 65535 for two bytes and 255 for a byte area. The
    // 32-bit "VD" area gets all bits set, which reads as -1 in the signed field.
    EXPECT_EQ(reg.inputHigh, c.high);
    EXPECT_EQ(reg.engHigh, c.high);
    EXPECT_EQ(reg.inputLow, 0);
    EXPECT_EQ(reg.engLow, 0);
    // Drawn where the saved dots put it, not at the click.
    EXPECT_EQ(reg.CanvasRect(), (Rect{20, 29, 20 + 5 * 18, 29 + 36}));
  }
}

// Cells adds sign, point and leading zero to the digits. Decimals above the digits are flagged by
// DecimalsError and add no point cells. The width is 18 pixels a cell at single size.
TEST(Register, CellsAndSampleText) {
  struct Case {
    uint8_t digits, decimals, signedFlag;
    int32_t cells;
    bool error;
    const char* sample;
  };
  const Case cases[] = {
      {5, 0, 0, 5, false, "12345"},
      {5, 2, 1, 7, false, "-123.45"},
      {3, 3, 0, 5, false, "0.123"},
      {4, 4, 0, 6, false, "0.1234"},  // a zero, the point and 4 digits
      {6, 2, 0, 7, false, "1234.56"},
      {10, 1, 0, 11, false, "123456789.0"},
      {11, 2, 0, 12, false, "123456789.1"},  // 01 without its leading zero
      {3, 5, 0, 3, true, "0.123"},           // decimals > digits: no point cells
      {255, 0, 0, 255, false, nullptr},      // no overflow however long
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.digits) + "/" + std::to_string(c.decimals));
    CRegister reg(Profile(3));
    reg.digits = c.digits;
    reg.decimals = c.decimals;
    reg.signedFlag = c.signedFlag;
    EXPECT_EQ(reg.Cells(), c.cells);
    EXPECT_EQ(reg.DecimalsError(), c.error);
    EXPECT_EQ(reg.RectAt(0, 0).width(), c.cells * 18);
    // The 255-digit case has no sample listed; its length is checked after the loop instead.
    if (c.sample != nullptr) {
      EXPECT_EQ(reg.SampleText(), c.sample);
    }
  }
  // Even 255 digits give a sample exactly 255 characters long.
  EXPECT_EQ(CRegister::SampleText(255, 0, 0).size(), 255u);
}

// The copy is compared through its written bytes, so any field Clone missed would change the
// record.
TEST(Register, CloneCopiesEveryStoredField) {
  const Bytes file = Cat({kRegisterFields, kRegisterParamFields, Zeros(99)});
  CRegister reg(Profile(3));
  ASSERT_EQ(test::ReadInto(reg, file), 0u);
  const auto copy = reg.Clone();
  EXPECT_EQ(test::Written(*copy), file);
}

TEST(RegisterJson, RoundTripGivesTheSameRecord) {
  const Bytes file = Cat({kRegisterFields, kRegisterParamFields, Zeros(99)});
  CRegister reg(Profile(3));
  ASSERT_EQ(test::ReadInto(reg, file), 0u);
  // The record survives a trip through JSON text into a freshly made CRegister.
  EXPECT_EQ(test::Written(test::ThroughJson(reg, Profile(3))), file);

  // An unsigned register shows a 32-bit full scale as an unsigned number.
  CRegister wide(Profile(1, {"VD"}), Point{0, 0});
  // A "VD" register's default full scale is stored as -1; JSON carries it as 4294967295, and
  // reading that back restores -1.
  Json j;
  wide.ToJson(j);
  EXPECT_EQ(j["inputHigh"], 4294967295u);
  EXPECT_EQ(test::ThroughJson(wide, Profile(1)).inputHigh, -1);
}

}  // namespace
}  // namespace pv570
