// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workspace/UserState.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

#include "core/files/AtomicFile.h"

namespace pv570 {
namespace {

// Overwrites the first bytes of In.dat with `head` and keeps the rest, as a
// write without truncation always did.
Status WriteHead(const std::string& configDir, std::span<const uint8_t> head) {
  // The folder is made first, so the write also works in a configuration folder that does not
  // exist yet.
  if (Status st = MakeFolder(configDir); !st) return st;
  const std::string path = UserStatePath(configDir);
  // A file that exists but cannot be read returns here, before anything is written, so its content
  // is not replaced. A missing file gives nullopt and starts from no bytes.
  auto current = ReadFileIfExists(path, kLargestDataFile);
  if (!current) return Error{current.error()};
  std::vector<uint8_t> bytes = current->value_or(std::vector<uint8_t>{});
  // The file only grows. A 1-byte file given a 2-byte head becomes 2 bytes with both overwritten.
  // A 5-byte file given a 1-byte head keeps bytes 1 to 4.
  if (bytes.size() < head.size()) bytes.resize(head.size());
  std::copy(head.begin(), head.end(), bytes.begin());
  return WriteFileAtomically(path, bytes);
}

}  // namespace

std::string UserStatePath(const std::string& configDir) {
  return (std::filesystem::path(configDir) / kUserStateFileName).string();
}

UserState ReadUserState(const std::string& configDir) {
  UserState state;
  const std::string path = UserStatePath(configDir);
  auto read = ReadFileIfExists(path, kLargestDataFile);
  // A read error and a missing file both give the defaults: position 0, port 1.
  if (!read || !read->has_value()) return state;
  const std::vector<uint8_t>& bytes = **read;
  // For example, a one-byte file {3} gives position 3 and keeps the port default 1.
  if (bytes.size() > 0) state.selectedPosition = bytes[0];
  if (bytes.size() > 1) state.comPort = bytes[1];
  return state;
}

Status SaveUserState(const std::string& configDir, const UserState& state) {
  const uint8_t head[] = {state.selectedPosition, state.comPort};
  return WriteHead(configDir, head);
}

Status SaveSelectedPosition(const std::string& configDir, uint8_t position) {
  // A one-byte head, so WriteHead leaves byte 1, the COM port, as the file has it.
  const uint8_t head[] = {position};
  return WriteHead(configDir, head);
}

}  // namespace pv570
