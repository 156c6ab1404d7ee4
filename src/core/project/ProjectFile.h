// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing project files (.kdp). Files of every format version
// are read; version 13 is written. Reading never changes the project that is
// open: it returns a new project or the error, and the caller swaps.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/project/Project.h"

namespace pv570 {

inline constexpr uint8_t kProjectFormatVersion = 13;
inline constexpr int kProjectHeaderSize = 131;  // header of version 12 and later, reserved block included

// Bytes 0..7: the first byte 8, the magic "Mdqmy", then version and
// compatibility byte, which must be 1. Messages: not a project file, or a
// software version mismatch.
Status CheckProjectHeader(std::span<const uint8_t> bytes);
// True when the bytes begin as a project file of any version (first byte and
// magic): a file someone made, even if this program cannot read it.
bool HasProjectMagic(std::span<const uint8_t> bytes);
// The same on a file; a file that cannot be opened gives "打开文件…时出错!".
Status CheckProjectFile(const std::string& path);

// Reads a project from the bytes of a file. Settings that the file's version
// does not hold keep the values of `current` (the state before loading), as
// do the protocol code and the profile bounds where the file leaves them.
Result<Project> ReadProject(std::span<const uint8_t> bytes, const Project& current);

// The bytes of a version-13 file.
std::vector<uint8_t> WriteProject(const Project& project);

// Checks, reads and parses a file. Errors name the file.
Result<Project> LoadProjectFile(const std::string& path, const Project& current);
// Writes the file atomically and sets the project's fileVersion to 13.
Status SaveProjectFile(const std::string& path, Project& project);

}  // namespace pv570
