// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace pv570 {

// Thrown by ArchiveReader when the stream is damaged or truncated. It never
// leaves the core: the file readers catch it and return a Result.
class ArchiveError : public std::runtime_error {
 public:
  explicit ArchiveError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace pv570
