// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project on disk in either of its two forms: the .kdp file or its JSON
// text. Both front ends open and save through here, so a file the command
// line accepts opens in the editor and the other way round.

#include <optional>
#include <string>
#include <variant>

#include "core/Result.h"
#include "core/project/Project.h"

namespace pv570 {

enum class ProjectForm { Kdp, JsonText };

// The form a file name asks for by its extension (case-insensitive);
// nullopt for any other name.
std::optional<ProjectForm> FormByExtension(const std::string& path);

// Why a file could not be opened as a project.
enum class OpenFailure {
  CannotRead,   // "打开文件…时出错!"
  NotProject,   // neither a .kdp file nor the JSON form: "请确认是否为kdp文件!"
  WrongVersion, // a .kdp file whose compatibility byte is not 1: "软件版本不匹配!"
  Damaged,      // a project whose content fails to read; the message names the file
};

struct OpenError {
  OpenFailure failure;
  std::string message;
};

// Reads a project in either form; the form is told by the content (a .kdp
// file starts with the byte 8), not by the name. Settings the file does not
// hold keep the values of `current`. Nothing is changed on failure.
std::variant<Project, OpenError> OpenProjectAnyForm(const std::string& path, const Project& current);

// Writes the project atomically in the form given; a .kdp file is written in
// version 13 (and the project's fileVersion becomes 13).
Status SaveProjectAnyForm(const std::string& path, Project& project, ProjectForm form);

}  // namespace pv570
