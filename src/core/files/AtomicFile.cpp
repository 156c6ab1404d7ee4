// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "core/files/FileMessages.h"

namespace pv570 {
namespace {

namespace fs = std::filesystem;

// Thread-safe, unlike strerror.
std::string Reason(int err) { return std::generic_category().message(err); }

Error WriteError(const std::string& path, int err) {
  return Error{msg::WithReason(msg::WriteFileError(path), Reason(err))};
}

Error ReadError(const std::string& path, int err) {
  return Error{msg::WithReason(msg::OpenFileError(path), Reason(err))};
}

// What a file that is not a regular one is, as the reason of a refusal;
// nullopt for a regular file.
std::optional<std::string> NotRegularReason(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return Reason(EISDIR);
  if (S_ISFIFO(mode)) return msg::kIsPipe.str();
  if (S_ISSOCK(mode)) return msg::kIsSocket.str();
  if (S_ISCHR(mode)) return msg::kIsCharacterDevice.str();
  if (S_ISBLK(mode)) return msg::kIsBlockDevice.str();
  return msg::kIsSpecialFile.str();
}

Error TooLarge(const std::string& path, uint64_t size, uint64_t largest) {
  return Error{msg::WithReason(msg::OpenFileError(path), msg::FileTooLarge(size, largest))};
}

// Saving through a symbolic link must update the file it points to, not
// replace the link with a plain file.
std::string ResolveLink(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  fs::path target = fs::canonical(path, ec);
  return ec ? path : target.string();
}

// The umask cannot be read without setting it (which would race with other
// threads), but the kernel reports it here.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      try {
        return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
      } catch (const std::exception&) {
        break;
      }
    }
  }
  return 022;
}

// mkstemp creates the file readable by its owner only; the saved file should
// look like any other file the user saves.
mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. Not every file system lets a folder be
// synced; the data is safe either way, so a failure here is not reported.
void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Removes the temporary file unless the rename took it over.
class TemporaryFile {
 public:
  TemporaryFile(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!committed_) unlink(name_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  // Closes the descriptor; false (errno set) when the last writes failed.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }
  void Commit() { committed_ = true; }

 private:
  std::string name_;
  int fd_;
  bool committed_ = false;
};

// A device has no folder to hold a temporary file, and renaming over it
// would replace the device with a plain file: the bytes go to the device.
// O_NONBLOCK only for the open, which on a serial line would otherwise wait
// for its carrier.
Status WriteInPlace(const std::string& path, const std::string& device, std::span<const uint8_t> bytes) {
  const int fd = open(device.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return WriteError(path, errno);
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  bool written = WriteAll(fd, bytes);
  int err = errno;
  if (close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (!written) return WriteError(path, err);
  return Status::Ok();
}

// Whether the target is a character device, to be written in place; false
// for a regular file or none; the refusal of anything else.
Result<bool> IsDeviceTarget(const std::string& path, const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return false;
  if (S_ISCHR(st.st_mode)) return true;
  return Error{msg::WithReason(msg::WriteFileError(path), *NotRegularReason(st.st_mode))};
}

}  // namespace

Status CheckWriteTarget(const std::string& path) {
  auto device = IsDeviceTarget(path, ResolveLink(path));
  if (!device) return Error{device.error()};
  return Status::Ok();
}

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  const fs::path target = ResolveLink(path);
  auto device = IsDeviceTarget(path, target.string());
  if (!device) return Error{device.error()};
  if (*device) return WriteInPlace(path, target.string(), bytes);
  if (!target.has_filename()) return WriteError(path, EISDIR);
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";

  std::string pattern = (fs::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) return WriteError(path, errno);
  TemporaryFile temp(pattern, fd);
  fcntl(fd, F_SETFD, FD_CLOEXEC);

  if (!WriteAll(temp.fd(), bytes)) return WriteError(path, errno);
  // A failure leaves the owner-only mode of mkstemp, which is safe.
  fchmod(temp.fd(), ModeFor(target.string()));
  if (fsync(temp.fd()) != 0) return WriteError(path, errno);
  if (!temp.Close()) return WriteError(path, errno);
  if (rename(temp.name().c_str(), target.c_str()) != 0) return WriteError(path, errno);
  temp.Commit();
  SyncFolder(folder);
  return Status::Ok();
}

Result<std::optional<std::vector<uint8_t>>> ReadFileIfExists(const std::string& path, uint64_t largest) {
  // Looked at before it is opened: opening a pipe for reading waits for a
  // writer, and a device may never end.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::optional<std::vector<uint8_t>>{};
    return ReadError(path, errno);
  }
  if (auto why = NotRegularReason(st.st_mode)) return Error{msg::WithReason(msg::OpenFileError(path), *why)};
  if (uint64_t(st.st_size) > largest) return TooLarge(path, uint64_t(st.st_size), largest);

  // O_NONBLOCK, so that a file swapped for a pipe since the look does not
  // block the open either; fstat then sees what was opened.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::optional<std::vector<uint8_t>>{};
    return ReadError(path, errno);
  }
  auto fail = [fd](Error error) {
    close(fd);
    return error;
  };
  if (fstat(fd, &st) != 0) return fail(ReadError(path, errno));
  if (auto why = NotRegularReason(st.st_mode)) return fail(Error{msg::WithReason(msg::OpenFileError(path), *why)});
  std::vector<uint8_t> bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<size_t>(std::min<uint64_t>(uint64_t(st.st_size), largest)));
  uint8_t buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(ReadError(path, errno));
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
    // A file that grows while it is read (or one of /proc that says it is
    // empty) is held to the same limit.
    if (bytes.size() > largest) return fail(TooLarge(path, bytes.size(), largest));
  }
  close(fd);
  return std::optional<std::vector<uint8_t>>(std::move(bytes));
}

Result<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t largest) {
  auto read = ReadFileIfExists(path, largest);
  if (!read) return Error{read.error()};
  if (!read->has_value()) return ReadError(path, ENOENT);
  return std::move(**read);
}

Status MakeFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) return Error{msg::WithReason(msg::CreateFolderError(path), ec.message())};
  return Status::Ok();
}

Status MakeWritableFolder(const std::string& path) {
  if (Status st = MakeFolder(path); !st) return st;
  std::string probe = (fs::path(path) / ".pv570-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return Error{msg::WithReason(msg::FolderNotWritable(path), Reason(errno))};
  close(fd);
  unlink(probe.c_str());
  return Status::Ok();
}

}  // namespace pv570
