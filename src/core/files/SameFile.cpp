// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SameFile.h"

#include <filesystem>
#include <system_error>

#include "core/files/FileMessages.h"

namespace pv570 {

bool SameFile(const std::string& a, const std::string& b) {
  // An empty name is no file here: with an empty project name the project has no file, so nothing
  // is refused.
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  // The error_code overload does not throw. A missing or unreadable name sets ec, and that counts
  // as a different file.
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

Status RefuseOverwritingProject(const std::string& output, const std::string& project) {
  if (SameFile(output, project)) return Error{msg::OutputIsOpenProject(output, project)};
  return Status::Ok();
}

}  // namespace pv570
