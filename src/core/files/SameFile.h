// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether two names lead to one file on disk. A file reached by another name
// (a symbolic link, a hard link, "..", a second mount of the folder) is the
// same file: writing an output there would destroy what it names.

#include <string>

#include "core/Result.h"

namespace pv570 {

// True when both names exist and are one file. A name that does not exist,
// or cannot be looked at, is no file of the other.
bool SameFile(const std::string& a, const std::string& b);

// Refuses to write `output` when it is the open project's file `project`
// (empty: the project has none), naming both and why.
Status RefuseOverwritingProject(const std::string& output, const std::string& project);

}  // namespace pv570
