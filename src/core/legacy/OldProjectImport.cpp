// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/legacy/OldProjectImport.h"

#include <filesystem>
#include <system_error>

#include "core/files/AtomicFile.h"
#include "core/legacy/ImportMessages.h"

namespace pv570 {

namespace {

// True when something (a file, a folder, even a dangling link) is there.
bool PathTaken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::string DefaultImportPath(const std::string& oldPath) {
  return std::filesystem::path(oldPath).replace_extension(".kdp").string();
}

Result<std::vector<uint8_t>> ConvertOldProjectFile(const std::string& oldPath) {
  auto old = ReadWholeFile(oldPath, kLargestProjectFile);
  if (!old) return Error{old.error()};
  auto converted = ConvertOldProject(*old);
  if (!converted) return Error{oldPath + ": " + converted.error()};
  return converted;
}

Status ImportOldProject(const std::string& oldPath, const std::string& newPath, bool force) {
  auto converted = ConvertOldProjectFile(oldPath);
  if (!converted) return Error{converted.error()};
  // Looked at here because the rename would replace silently. A file made
  // between this look and the rename would still be replaced; that window
  // is accepted.
  if (!force && PathTaken(newPath)) return Error{msg::ImportTargetExists(newPath)};
  return WriteFileAtomically(newPath, *converted);
}

}  // namespace pv570
