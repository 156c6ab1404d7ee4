// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/FileMessages.h"
#include "core/workspace/UserState.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Bytes = std::vector<uint8_t>;

// Byte 0 of In.dat is the first field and byte 1 the second. A missing byte takes its default (0,
// then 1), bytes past the second are ignored, and values are not range-checked. For example, 07 03
// 09 reads as {7, 3}.
TEST(UserState, ReadTakesTheBytesThereAreAndDefaultsTheRest) {
  struct Case {
    Bytes file;
    UserState expected;
  } cases[] = {
      {{}, {0, 1}},
      {{0x07}, {7, 1}},  // one byte: the COM port stays COM2
      {{0x07, 0x03}, {7, 3}},
      {{0x07, 0x03, 0x09}, {7, 3}},
      {{0xFF, 0xFF}, {255, 255}},  // stored as found; users clamp
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteBytes(dir.File("In.dat"), c.file);
    EXPECT_EQ(ReadUserState(dir.path()), c.expected) << c.file.size() << " bytes";
    // The read leaves the file as it was, including any bytes after the second.
    EXPECT_EQ(ReadBytes(dir.File("In.dat")), c.file) << "reading changed the file";
  }
}

TEST(UserState, MissingFileGivesDefaultsAndIsNotCreated) {
  TempDir dir;
  EXPECT_EQ(ReadUserState(dir.path()), (UserState{0, 1}));
  EXPECT_FALSE(std::filesystem::exists(dir.File("In.dat")));
}

// A folder named In.dat can't be read as a file. The read gives defaults instead of reporting an
// error.
TEST(UserState, UnreadableFileGivesDefaults) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("In.dat"));
  EXPECT_EQ(ReadUserState(dir.path()), (UserState{0, 1}));
}

// Saving writes bytes 0 and 1 together, creating or extending the file as needed, and carries over
// anything after them. For example, 09 09 EE becomes 02 05 EE, and 09 becomes 02 05.
TEST(UserState, SaveWritesBothBytesAndKeepsWhatFollows) {
  struct Case {
    std::optional<Bytes> before;
    Bytes after;
  } cases[] = {
      {std::nullopt, {0x02, 0x05}},
      {Bytes{}, {0x02, 0x05}},
      {Bytes{0x09}, {0x02, 0x05}},
      {Bytes{0x09, 0x09, 0xEE}, {0x02, 0x05, 0xEE}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.before) WriteBytes(dir.File("In.dat"), *c.before);
    ASSERT_TRUE(SaveUserState(dir.path(), {2, 5}).ok());
    EXPECT_EQ(ReadBytes(dir.File("In.dat")), c.after);
  }
}

// Only byte 0 changes. A missing or empty file becomes one byte long, not padded to two, so the
// second field keeps reading as its default. For example, 01 04 EE becomes 03 04 EE.
TEST(UserState, SavePositionWritesByteZeroOnly) {
  struct Case {
    std::optional<Bytes> before;
    Bytes after;
  } cases[] = {
      {std::nullopt, {0x03}},  // the COM port reads back as its default
      {Bytes{}, {0x03}},
      {Bytes{0x01, 0x04}, {0x03, 0x04}},
      {Bytes{0x01, 0x04, 0xEE}, {0x03, 0x04, 0xEE}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.before) WriteBytes(dir.File("In.dat"), *c.before);
    ASSERT_TRUE(SaveSelectedPosition(dir.path(), 3).ok());
    EXPECT_EQ(ReadBytes(dir.File("In.dat")), c.after);
  }
}

// When In.dat can't be read, both saves fail instead of replacing it, and the folder in its place
// is still there afterwards.
TEST(UserState, SavingOverAnUnreadableFileFailsAndLeavesIt) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("In.dat"));
  EXPECT_FALSE(SaveUserState(dir.path(), {2, 5}).ok());
  EXPECT_FALSE(SaveSelectedPosition(dir.path(), 3).ok());
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("In.dat")));
}

// Reading from a state folder that doesn't exist gives defaults and creates nothing. Saving
// creates the whole chain gone/pv570 before writing In.dat.
TEST(UserState, ReadingLeavesAMissingFolderAloneAndSavingMakesIt) {
  TempDir dir;
  EXPECT_EQ(ReadUserState(dir.File("gone/pv570")), (UserState{0, 1}));
  EXPECT_FALSE(std::filesystem::exists(dir.File("gone")));
  ASSERT_TRUE(SaveUserState(dir.File("gone/pv570"), {2, 5}).ok());
  EXPECT_EQ(ReadBytes(dir.File("gone/pv570/In.dat")), (Bytes{2, 5}));

  // A plain file in the path means the folder can't be made. The error must start with
  // CreateFolderError for the target folder, since rfind at position 0 is a prefix test.
  test::WriteBytes(dir.File("file"), {1});
  const Status blocked = SaveUserState(dir.File("file/pv570"), {2, 5});
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error().rfind(msg::CreateFolderError(dir.File("file/pv570")), 0), 0u) << blocked.error();
}

}  // namespace
}  // namespace pv570
