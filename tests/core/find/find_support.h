// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small project with every kind of text and address the find covers, for
// the find, replace and table tests (Modbus RTU: registers "4x" "3x",
// coils "0x", lights and the alarm list "0x" "1x", addresses from 1).

#include <cstdint>
#include <string>
#include <vector>

#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570::test {

Project FindSample();
// The project as saved, to compare before and after.
std::vector<uint8_t> Saved(const Project& project);
// Applies the edit, failing the test when it is refused; returns the inverse.
Edit ApplyOk(Project& project, Edit edit);

}  // namespace pv570::test
