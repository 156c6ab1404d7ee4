#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/Messages.h"
#include "core/files/AtomicFile.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Bytes = std::vector<uint8_t>;
using Names = std::vector<std::string>;

const Bytes kOld = {'o', 'l', 'd'};

Bytes Large(size_t n) { return Bytes(n, 0xAB); }

TEST(AtomicFile, WritesTheBytesAndLeavesNoTemporaryFile) {
  TempDir dir;
  const Bytes bytes = {0x00, 0xFF, 0x10, 0x0A, 0x0D};
  ASSERT_TRUE(WriteFileAtomically(dir.File("a.kdp"), bytes).ok());
  EXPECT_EQ(ReadBytes(dir.File("a.kdp")), bytes);
  EXPECT_EQ(dir.Names(), Names{"a.kdp"});

  ASSERT_TRUE(WriteFileAtomically(dir.File("empty"), {}).ok());
  EXPECT_TRUE(ReadBytes(dir.File("empty")).empty());
}

TEST(AtomicFile, ReplacingKeepsThePermissionsOfTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("a.kdp");
  WriteBytes(path, Large(5000));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, kOld).ok());
  EXPECT_EQ(ReadBytes(path), kOld);  // shorter than before: nothing of the old file is left
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, NewFileIsNotOwnerOnly) {
  TempDir dir;
  const mode_t old = umask(022);
  const Status st = WriteFileAtomically(dir.File("a.kdp"), kOld);
  umask(old);
  ASSERT_TRUE(st.ok());
  struct stat info {};
  ASSERT_EQ(stat(dir.File("a.kdp").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteBytes(dir.File("real.kdp"), kOld);
  std::filesystem::create_symlink("real.kdp", dir.File("link.kdp"));
  const Bytes fresh = {'n', 'e', 'w'};
  ASSERT_TRUE(WriteFileAtomically(dir.File("link.kdp"), fresh).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.kdp")));
  EXPECT_EQ(ReadBytes(dir.File("real.kdp")), fresh);
  EXPECT_EQ(dir.Names(), (Names{"link.kdp", "real.kdp"}));
}

TEST(AtomicFile, FolderThatDoesNotExistFailsNamingTheFile) {
  TempDir dir;
  const std::string path = dir.File("missing/a.kdp");
  const Status st = WriteFileAtomically(path, kOld);
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), msg::WithReason(msg::WriteFileError(path), "No such file or directory"));
  EXPECT_TRUE(dir.Names().empty());
}

// The disk "fills up" half way through: the file size limit makes write()
// fail with EFBIG after the first bytes, even for root.
TEST(AtomicFile, WriteThatFailsHalfWayKeepsTheOldFileAndRemovesTheTemporary) {
  TempDir dir;
  const std::string path = dir.File("a.kdp");
  WriteBytes(path, kOld);

  rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 100;
  auto previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status st = WriteFileAtomically(path, Large(1000));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), msg::WithReason(msg::WriteFileError(path), "File too large"));
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(dir.Names(), Names{"a.kdp"});
}

TEST(AtomicFile, FolderWithoutWritePermissionKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  TempDir dir;
  const std::string path = dir.File("a.kdp");
  WriteBytes(path, kOld);
  ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
  const Status st = WriteFileAtomically(path, Large(10));
  chmod(dir.path().c_str(), 0700);
  ASSERT_FALSE(st.ok());
  EXPECT_NE(st.error().find(path), std::string::npos);
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(dir.Names(), Names{"a.kdp"});
}

TEST(MakeWritableFolder, MakesTheFolderAndLeavesNothingInIt) {
  TempDir dir;
  const std::string folder = dir.File("a/b");
  ASSERT_TRUE(MakeWritableFolder(folder).ok());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(MakeWritableFolder, RefusesWhatCannotTakeFiles) {
  TempDir dir;
  WriteBytes(dir.File("file"), kOld);
  const Status underFile = MakeWritableFolder(dir.File("file/sub"));
  ASSERT_FALSE(underFile.ok());
  EXPECT_EQ(underFile.error().rfind(msg::CreateFolderError(dir.File("file/sub")), 0), 0u) << underFile.error();
  // A folder that exists and that not even root may add files to.
  const Status proc = MakeWritableFolder("/proc");
  ASSERT_FALSE(proc.ok());
  EXPECT_EQ(proc.error().rfind(msg::FolderNotWritable("/proc"), 0), 0u) << proc.error();
}

TEST(AtomicFile, TargetThatIsAFolderFailsAndStays) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("sub"));
  WriteBytes(dir.File("sub/inside"), kOld);
  const Status st = WriteFileAtomically(dir.File("sub"), kOld);
  ASSERT_FALSE(st.ok());
  EXPECT_NE(st.error().find(dir.File("sub")), std::string::npos);
  EXPECT_EQ(dir.Names(), Names{"sub"});
  EXPECT_EQ(ReadBytes(dir.File("sub/inside")), kOld);
}

TEST(ReadWholeFile, ReadsEveryByteOfALargeFile) {
  TempDir dir;
  Bytes bytes(200000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13);
  WriteBytes(dir.File("big"), bytes);
  auto read = ReadWholeFile(dir.File("big"));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(*read, bytes);
}

TEST(ReadWholeFile, MissingFileIsAnErrorButReadFileIfExistsSaysNothingIsThere) {
  TempDir dir;
  const std::string path = dir.File("nothing.kdp");
  auto read = ReadWholeFile(path);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), msg::WithReason(msg::OpenFileError(path), "No such file or directory"));

  auto maybe = ReadFileIfExists(path);
  ASSERT_TRUE(maybe.ok());
  EXPECT_FALSE(maybe->has_value());
}

TEST(ReadWholeFile, FolderIsAnErrorNamingIt) {
  TempDir dir;
  auto read = ReadWholeFile(dir.path());
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), msg::WithReason(msg::OpenFileError(dir.path()), "Is a directory"));
  EXPECT_FALSE(ReadFileIfExists(dir.path()).ok());
}

}  // namespace
}  // namespace pv570
