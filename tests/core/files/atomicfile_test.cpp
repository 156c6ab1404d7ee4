// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>

#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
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

// Runs `work` on another thread and fails the test when it has not ended
// after a few seconds: a pipe opened for reading or writing would wait for
// the other end forever. The pipe is then opened from here, so that the
// waiting call returns and the test program can end.
template <typename Work>
void EndsWithoutWaiting(const std::string& fifo, Work work) {
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return done.get();
  ADD_FAILURE() << "waited on the pipe " << fifo;
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  done.wait();
  close(reader);
  close(writer);
}

// A local socket bound to `path`, or -1.
int BoundSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  if (fd < 0 || path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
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

// Folders, pipes and sockets cannot take a file's bytes and are never
// renamed over; each is refused saying what it is, and stays what it was.
TEST(AtomicFile, TargetThatIsNoFileNorDeviceIsRefusedAndStays) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("sub"));
  WriteBytes(dir.File("sub/inside"), kOld);
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const int sock = BoundSocket(dir.File("sock"));
  ASSERT_GE(sock, 0);
  const struct {
    std::string name;
    std::string reason;
    std::filesystem::file_type type;
  } cases[] = {
      {"sub", "Is a directory", std::filesystem::file_type::directory},
      {"pipe", msg::kIsPipe.str(), std::filesystem::file_type::fifo},
      {"sock", msg::kIsSocket.str(), std::filesystem::file_type::socket},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File(c.name);
    EndsWithoutWaiting(path, [&] {
      const Status st = WriteFileAtomically(path, kOld);
      ASSERT_FALSE(st.ok()) << c.name;
      EXPECT_EQ(st.error(), msg::WithReason(msg::WriteFileError(path), c.reason));
      EXPECT_EQ(CheckWriteTarget(path).error(), st.error());
    });
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.type) << c.name;
  }
  close(sock);
  EXPECT_EQ(dir.Names(), (Names{"pipe", "sock", "sub"}));
  EXPECT_EQ(ReadBytes(dir.File("sub/inside")), kOld);
}

TEST(AtomicFile, FullDeviceFailsWithTheSystemsReason) {
  const Status st = WriteFileAtomically("/dev/full", kOld);
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), msg::WithReason(msg::WriteFileError("/dev/full"), "No space left on device"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// A device node of our own beside the test's files (the null device's
// numbers), so that a fault cannot replace the system's /dev/null.
TEST(AtomicFile, DeviceIsWrittenInPlaceAndStaysADevice) {
  TempDir dir;
  const std::string path = dir.File("null");
  if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << "): needs root outside a "
                 << "restricted container";
  }
  std::filesystem::create_symlink("null", dir.File("link"));
  for (const char* name : {"null", "link"}) {
    const Status st = WriteFileAtomically(dir.File(name), Large(100000));
    EXPECT_TRUE(st.ok()) << name << ": " << st.error();
  }
  EXPECT_TRUE(CheckWriteTarget(path).ok());
  EXPECT_TRUE(std::filesystem::is_character_file(path));
  EXPECT_EQ(dir.Names(), (Names{"link", "null"}));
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

// What is no regular file is refused before it is opened for reading: a
// pipe without a writer would wait forever, a device may never end.
TEST(ReadWholeFile, OnlyARegularFileIsRead) {
  TempDir dir;
  const std::string pipe = dir.File("p.kdp");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {pipe, msg::kIsPipe.str()},
      {"/dev/zero", msg::kIsCharacterDevice.str()},
  };
  for (const auto& c : cases) {
    EndsWithoutWaiting(pipe, [&] {
      auto read = ReadWholeFile(c.path);
      ASSERT_FALSE(read.ok()) << c.path;
      EXPECT_EQ(read.error(), msg::WithReason(msg::OpenFileError(c.path), c.reason));
      EXPECT_FALSE(ReadFileIfExists(c.path).ok()) << c.path;
    });
  }
}

// The size is known before a byte is read: a sparse file a byte over the
// limit costs no time and no memory.
TEST(ReadWholeFile, FileOverItsKindsLimitIsRefusedWithTheLimit) {
  TempDir dir;
  const std::string path = dir.File("huge.kdp");
  WriteBytes(path, {});
  std::filesystem::resize_file(path, kLargestProjectFile + 1);
  auto read = ReadWholeFile(path, kLargestProjectFile);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), msg::WithReason(msg::OpenFileError(path),
                                          msg::FileTooLarge(kLargestProjectFile + 1, kLargestProjectFile)));
  EXPECT_NE(read.error().find("16 MB"), std::string::npos) << read.error();

  std::filesystem::resize_file(path, kLargestProjectFile);
  EXPECT_TRUE(ReadWholeFile(path, kLargestProjectFile).ok());
}

}  // namespace
}  // namespace pv570
