// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "core/datafiles/DataFileMessages.h"
#include "core/datafiles/DriverFile.h"
#include "core/files/FileMessages.h"
#include "core/workspace/DriverSelection.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

using test::DriverFileBytes;
using test::FillByte;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Bytes = std::vector<uint8_t>;

// Heads written out: code, version, L low, L high (the 16 bytes after them
// are fill).
Bytes Head(uint8_t code, uint8_t version, uint16_t length) {
  // The length goes low byte first, so 1000 becomes E8 03.
  return {code, version, static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8)};
}

// Each entry sits in a fixed slot of 32788 bytes after the single count byte, so entries start at
// 1, 32789 and 65577.
TEST(DriverFile, HandWrittenLayout) {
  const Bytes file = DriverFileBytes({{0x05, 0x01, 0x00, 0x00}, {0x01}, {0x2C}});
  ASSERT_EQ(file.size(), 98365u);  // 1 + 3 * 32788
  EXPECT_EQ(file[0], 3);
  EXPECT_EQ(file[1], 0x05);
  EXPECT_EQ(file[32789], 0x01);
  EXPECT_EQ(file[65577], 0x2C);
}

// Codes come from the first byte of each slot, in file order, with duplicates kept. A file whose
// count is 0 lists nothing and is not an error.
TEST(DriverFile, CodesInFileOrder) {
  auto codes = ParseDriverCodes(DriverFileBytes({{5}, {1}, {44}, {5}}), "P1.dat");
  ASSERT_TRUE(codes.ok()) << codes.error();
  EXPECT_EQ(*codes, (Bytes{5, 1, 44, 5}));

  auto none = ParseDriverCodes(Bytes{0x00}, "P1.dat");
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(none->empty());
}

// Entry 03 07 E8 03 is code 3, version 7, length 1000. The driver is L + 128 = 1128 bytes taken
// from slot offset 20, after the 4-byte head and 16 fill bytes. Position is the 0-based slot
// index.
TEST(DriverFile, EntryWithLength1000GivesItsVersionPositionAnd1128Bytes) {
  const Bytes file = DriverFileBytes({Head(1, 1, 10), Head(2, 1, 10), {0x03, 0x07, 0xE8, 0x03}, Head(4, 1, 10)});
  auto found = ParseDriver(file, 3, "P1.dat");
  ASSERT_TRUE(found.ok()) << found.error();
  ASSERT_TRUE(found->has_value());
  const DriverRecord& driver = **found;
  EXPECT_EQ(driver.position, 2);
  EXPECT_EQ(driver.version, 7);
  ASSERT_EQ(driver.bytes.size(), 1128u);
  for (size_t k = 0; k < driver.bytes.size(); ++k) {
    // Each byte is compared with FillByte for slot 2 at offset 20 + k, so both the start and the
    // length are checked.
    ASSERT_EQ(driver.bytes[k], FillByte(2, 20 + k)) << "driver byte " << k;
  }
}

// When a code repeats, the lookup takes the first entry: position 1, version 1, and 128 bytes for
// an L of 0.
TEST(DriverFile, FirstOfTwoEntriesWithTheSameCodeWins) {
  auto found = ParseDriver(DriverFileBytes({Head(8, 1, 0), Head(9, 1, 0), Head(9, 2, 0)}), 9, "P1.dat");
  ASSERT_TRUE(found.ok() && found->has_value());
  EXPECT_EQ((*found)->position, 1);
  EXPECT_EQ((*found)->version, 1);
  EXPECT_EQ((*found)->bytes.size(), 128u);
}

// L 0x7F80 = 32640 gives 32768 bytes, exactly the slot's 32788 less the 20-byte head; the last
// byte sits at slot offset 32787.
TEST(DriverFile, LengthThatFillsTheSlotExactlyIsAccepted) {
  auto found = ParseDriver(DriverFileBytes({{0x06, 0x01, 0x80, 0x7F}}), 6, "P1.dat");  // L = 32640
  ASSERT_TRUE(found.ok()) << found.error();
  ASSERT_EQ((*found)->bytes.size(), 32768u);
  EXPECT_EQ((*found)->bytes.back(), FillByte(0, 32787));
}

// A code not in the file is a success that holds no driver, not an error.
TEST(DriverFile, AbsentCodeIsNoEntry) {
  auto found = ParseDriver(DriverFileBytes({Head(1, 1, 0)}), 2, "P1.dat");
  ASSERT_TRUE(found.ok());
  EXPECT_FALSE(found->has_value());
}

// Listing codes fails on a cut slot or on a count that disagrees with the whole slots, but it
// accepts an oversized L. Lookup also rejects an entry whose L + 128 passes the slot and names it
// by its 1-based entry number. A cut slot is reported as too short even when the count is also
// wrong.
TEST(DriverFile, DamagedFilesAreReportedNeverReadPastTheEnd) {
  const Bytes two = DriverFileBytes({Head(1, 1, 0), Head(3, 1, 0)});
  struct Case {
    const char* name;
    Bytes file;
    std::string codesError;   // empty: the codes can be listed
    std::string driverError;  // looking up protocol 3
  } cases[] = {
      {"no count byte", {}, msg::DriverFileTooShort("d.dat"), msg::DriverFileTooShort("d.dat")},
      {"head of the last entry cut", Bytes(two.begin(), two.begin() + 1 + 32788 + 3),
       msg::DriverFileTooShort("d.dat"), msg::DriverFileTooShort("d.dat")},
      {"body of the last entry cut", Bytes(two.begin(), two.end() - 1), msg::DriverFileTooShort("d.dat"),
       msg::DriverFileTooShort("d.dat")},
      // Whole entries, but fewer than the count byte says: the count is wrong.
      {"count larger than the entries", [&] { Bytes b = two; b[0] = 3; return b; }(),
       msg::DriverCountMismatch("d.dat", 3, 2), msg::DriverCountMismatch("d.dat", 3, 2)},
      {"count byte spoilt", [&] { Bytes b = two; b[0] = 0xFF; return b; }(),
       msg::DriverCountMismatch("d.dat", 255, 2), msg::DriverCountMismatch("d.dat", 255, 2)},
      {"count of one entry past a cut", [&] { Bytes b = two; b[0] = 3; b.pop_back(); return b; }(),
       msg::DriverFileTooShort("d.dat"), msg::DriverFileTooShort("d.dat")},
      {"L + 128 one past the slot", DriverFileBytes({Head(1, 1, 0), {0x03, 0x01, 0x81, 0x7F}}), "",
       msg::DriverTooLong("d.dat", 2)},
      {"largest L", DriverFileBytes({{0x03, 0x01, 0xFF, 0xFF}}), "", msg::DriverTooLong("d.dat", 1)},
  };
  for (const Case& c : cases) {
    auto codes = ParseDriverCodes(c.file, "d.dat");
    // An empty expected error stands for a listing that succeeds.
    EXPECT_EQ(codes.ok() ? std::string() : codes.error(), c.codesError) << c.name;
    auto driver = ParseDriver(c.file, 3, "d.dat");
    // Every case here fails the lookup of protocol 3.
    ASSERT_FALSE(driver.ok()) << c.name;
    EXPECT_EQ(driver.error(), c.driverError) << c.name;
  }
}

// The hardware number is appended to the base name of the ordinary driver file, which ends in P1.
TEST(DriverFile, HardwareFileNames) {
  EXPECT_EQ(HardwareDriverFileName(2), "NorvaleP12.dat");
  EXPECT_EQ(HardwareDriverFileName(4), "NorvaleP14.dat");
}

// Data holds the driver files and config holds the user state file In.dat, whose first byte is the
// selected position and second the COM port.
class DriverFiles : public ::testing::Test {
 protected:
  void WriteDriverFile(const std::string& name, const std::vector<Bytes>& heads) {
    WriteBytes(data.File(name), DriverFileBytes(heads));
  }
  void WriteUserState(const Bytes& bytes) { WriteBytes(config.File("In.dat"), bytes); }
  Bytes UserStateBytes() const { return ReadBytes(config.File("In.dat")); }

  TempDir data;
  TempDir config;
};

// Position 7 is past five entries, so it is clamped to the last index, 4, giving code 14; the file
// on disk keeps 7.
TEST_F(DriverFiles, ListClampsThePositionToTheLastEntry) {
  WriteDriverFile("NorvaleP1.dat", {{10}, {11}, {12}, {13}, {14}});
  WriteUserState({0x07, 0x03});
  const DriverList list = LoadDriverList(data.path(), config.path());
  ASSERT_TRUE(list.status.ok()) << list.status.error();
  EXPECT_EQ(list.available, (Bytes{10, 11, 12, 13, 14}));
  EXPECT_EQ(list.selectedPosition, 4);
  EXPECT_EQ(list.currentCode, 14);
  EXPECT_EQ(list.comPort, 3);
  EXPECT_EQ(UserStateBytes(), (Bytes{0x07, 0x03})) << "the clamp is not written back";
}

// With only the position byte present, the COM port falls back to 1.
TEST_F(DriverFiles, ListTakesTheCodeAtThePosition) {
  WriteDriverFile("NorvaleP1.dat", {{10}, {11}, {12}});
  WriteUserState({0x01});
  const DriverList list = LoadDriverList(data.path(), config.path());
  EXPECT_EQ(list.selectedPosition, 1);
  EXPECT_EQ(list.currentCode, 11);
  EXPECT_EQ(list.comPort, 1);
}

// Without a driver file the error names its full path and no code is selected. The stored position
// 7 is returned unclamped, along with COM port 3.
TEST_F(DriverFiles, ListWithoutADriverFileSelectsNothingAndSaysWhichFile) {
  WriteUserState({0x07, 0x03});
  const DriverList list = LoadDriverList(data.path(), config.path());
  ASSERT_FALSE(list.status.ok());
  EXPECT_EQ(list.status.error(), msg::FileMissing(data.path() + "/NorvaleP1.dat"));
  EXPECT_TRUE(list.available.empty());
  EXPECT_EQ(list.currentCode, 0);
  EXPECT_EQ(list.selectedPosition, 7);
  EXPECT_EQ(list.comPort, 3);
}

// A count of 0 is a valid empty list with position 0. A count of 2 with one byte after it is too
// short and is reported with the full path.
TEST_F(DriverFiles, ListOfAnEmptyOrDamagedFileSelectsNothing) {
  WriteBytes(data.File("NorvaleP1.dat"), {0x00});
  DriverList empty = LoadDriverList(data.path(), config.path());
  EXPECT_TRUE(empty.status.ok());
  EXPECT_TRUE(empty.available.empty());
  EXPECT_EQ(empty.currentCode, 0);
  EXPECT_EQ(empty.selectedPosition, 0);

  WriteBytes(data.File("NorvaleP1.dat"), {0x02, 0x01});
  DriverList damaged = LoadDriverList(data.path(), config.path());
  ASSERT_FALSE(damaged.status.ok());
  EXPECT_EQ(damaged.status.error(), msg::DriverFileTooShort(data.path() + "/NorvaleP1.dat"));
  EXPECT_TRUE(damaged.available.empty());
  EXPECT_EQ(damaged.currentCode, 0);
}

// No In.dat means position 0 and COM port 1, so the first code is current; loading the list does
// not create the file.
TEST_F(DriverFiles, ListWithoutAUserStateFileTakesTheDefaultsAndWritesNothing) {
  WriteDriverFile("NorvaleP1.dat", {{10}});
  const DriverList list = LoadDriverList(data.path(), config.path());
  EXPECT_EQ(list.comPort, 1);
  EXPECT_EQ(list.currentCode, 10);
  EXPECT_FALSE(std::filesystem::exists(config.File("In.dat")));
}

// LoadDriver takes the first code-6 entry: position 3, version 5 and 1128 bytes, passing over the
// later version 9. RememberDriverPosition then writes 3 into the first byte and keeps COM port 4.
TEST_F(DriverFiles, LoadingRemembersThePositionAndKeepsTheComPort) {
  WriteDriverFile("NorvaleP1.dat", {Head(1, 1, 0), Head(2, 1, 0), Head(4, 1, 0), Head(6, 5, 1000), Head(6, 9, 0)});
  WriteUserState({0x00, 0x04});
  auto driver = LoadDriver(data.path(), kDriverFileName, 6);
  ASSERT_TRUE(driver.ok()) << driver.error();
  ASSERT_TRUE(RememberDriverPosition(config.path(), *driver).ok());
  EXPECT_EQ(driver->position, 3);
  EXPECT_EQ(driver->version, 5);
  EXPECT_EQ(driver->bytes.size(), 1128u);
  EXPECT_EQ(UserStateBytes(), (Bytes{0x03, 0x04}));
}

// A code missing from the file gives kProtocolMissing, and In.dat keeps its bytes.
TEST_F(DriverFiles, FailedLoadLeavesTheUserStateAlone) {
  WriteDriverFile("NorvaleP1.dat", {Head(1, 1, 0)});
  WriteUserState({0x00, 0x04});
  auto driver = LoadDriver(data.path(), kDriverFileName, 6);
  ASSERT_FALSE(driver.ok());
  EXPECT_EQ(driver.error(), msg::kProtocolMissing);
  EXPECT_EQ(UserStateBytes(), (Bytes{0x00, 0x04}));
}

TEST_F(DriverFiles, LoadFailures) {
  WriteDriverFile("NorvaleP1.dat", {Head(1, 1, 0)});
  WriteDriverFile("NorvaleP12.dat", {Head(1, 2, 0)});

  // A missing file is reported with its full path; an absent code in a file that exists gives
  // kProtocolMissing.
  auto missing = LoadDriver(data.path(), "NorvaleP14.dat", 1);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), msg::FileMissing(data.path() + "/NorvaleP14.dat"));

  auto absent = LoadDriver(data.path(), "NorvaleP1.dat", 2);
  ASSERT_FALSE(absent.ok());
  EXPECT_EQ(absent.error(), msg::kProtocolMissing);

  // Hardware 2 reads the P12 file, which holds only code 1. A code absent from a hardware file
  // gives kHardwareUnsupported rather than kProtocolMissing.
  auto unsupported = LoadHardwareDriver(data.path(), 2, 2);
  ASSERT_FALSE(unsupported.ok());
  EXPECT_EQ(unsupported.error(), msg::kHardwareUnsupported);

  // Hardware 4 has no file here, so the error names the missing P14 file.
  auto noHardwareFile = LoadHardwareDriver(data.path(), 4, 1);
  ASSERT_FALSE(noHardwareFile.ok());
  EXPECT_EQ(noHardwareFile.error(), msg::FileMissing(data.path() + "/NorvaleP14.dat"));
}

// Code 3 is taken from the P14 file (position 1, version 4, 20 + 128 bytes), although P1 also
// holds code 3; In.dat keeps its bytes.
TEST_F(DriverFiles, HardwareDriverComesFromItsOwnFileAndLeavesTheUserState) {
  WriteDriverFile("NorvaleP1.dat", {Head(3, 1, 0)});
  WriteDriverFile("NorvaleP14.dat", {Head(5, 4, 0), Head(3, 4, 20)});
  WriteUserState({0x00, 0x02});
  auto driver = LoadHardwareDriver(data.path(), 4, 3);
  ASSERT_TRUE(driver.ok()) << driver.error();
  EXPECT_EQ(driver->position, 1);
  EXPECT_EQ(driver->version, 4);
  EXPECT_EQ(driver->bytes.size(), 148u);
  EXPECT_EQ(UserStateBytes(), (Bytes{0x00, 0x02}));
}

}  // namespace
}  // namespace pv570
