// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An advisory lock on a file (flock), held for as long as the object lives.
// The lock belongs to the open file, not to the process: two locks taken in
// one process exclude each other just as two processes do, and the system
// lets it go when the holder ends in any way, a crash or a kill included.

#include <optional>
#include <string>

namespace pv570 {

class FileLock {
 public:
  // Takes the lock on `path` without waiting, making the file when
  // `create` is set. nullopt when another holds it or the file cannot be
  // opened.
  static std::optional<FileLock> TryTake(const std::string& path, bool create);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace pv570
