// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/ProjectForms.h"

#include <algorithm>
#include <cctype>

#include "core/files/AtomicFile.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"
#include "core/project/ProjectMessages.h"

namespace pv570 {

// Takes the text after the last dot and lowers it byte by byte, so "Plant.KDP" gives Kdp and
// "a.b.Json" gives JsonText. A name without a dot, one ending in a dot, or one whose only dot is
// in a directory part ("v1.2/plant") gives nullopt.
std::optional<ProjectForm> FormByExtension(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string ext = path.substr(dot + 1);
  // The cast to unsigned char keeps std::tolower defined for bytes above 127 in non-ASCII names.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == "kdp") return ProjectForm::Kdp;
  if (ext == "json") return ProjectForm::JsonText;
  return std::nullopt;
}

namespace {

// The JSON form is an object; anything else that does not start with the
// .kdp byte is not a project.
bool LooksLikeJson(const std::vector<uint8_t>& bytes) {
  // Skips the four JSON whitespace bytes, and the first other byte decides; empty or
  // all-whitespace content counts as not JSON.
  for (uint8_t b : bytes) {
    if (b == ' ' || b == '\t' || b == '\r' || b == '\n') continue;
    return b == '{';
  }
  return false;
}

}  // namespace

std::variant<Project, OpenError> OpenProjectAnyForm(const std::string& path, const Project& current) {
  auto bytes = ReadWholeFile(path, kLargestProjectFile);
  // The reader's message names the file and keeps the system's reason ("Is
  // a directory", "Permission denied").
  if (!bytes) return OpenError{OpenFailure::CannotRead, bytes.error()};
  // The first byte picks the form, so a .kdp file renamed to .json still opens as a .kdp file.
  if (!bytes->empty() && (*bytes)[0] == 0x08) {
    if (Status st = CheckProjectHeader(*bytes); !st) {
      // A wrong version is told apart from other header faults only by its message equalling
      // kVersionMismatch.
      const bool version = st.error() == msg::kVersionMismatch;
      return OpenError{version ? OpenFailure::WrongVersion : OpenFailure::NotProject, st.error()};
    }
    auto project = ReadProject(*bytes, current);
    // The reader's message is prefixed with the path, so the user sees which file is damaged.
    if (!project) return OpenError{OpenFailure::Damaged, path + ": " + project.error()};
    return std::move(*project);
  }
  if (!LooksLikeJson(*bytes)) return OpenError{OpenFailure::NotProject, msg::kNotProjectFile.str()};
  auto project = ProjectFromJsonText(std::string(bytes->begin(), bytes->end()), current);
  if (!project) return OpenError{OpenFailure::Damaged, path + ": " + project.error()};
  return std::move(*project);
}

Status SaveProjectAnyForm(const std::string& path, Project& project, ProjectForm form) {
  // The project is passed mutably because a .kdp save updates its fileVersion.
  if (form == ProjectForm::Kdp) return SaveProjectFile(path, project);
  const std::string text = ProjectToJsonText(project);
  // The JSON text's bytes are viewed as uint8_t without copying and written atomically.
  return WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace pv570
