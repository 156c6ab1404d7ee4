// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import of old projects (.qrm, "PV570 旧工程数据文件"). The converter builds
// no objects: it writes a project file of format version 1 straight from the
// old file's bytes, as converted projects have always been written, so the
// project reader reads them as it reads every version-1 file:
//
//  - the header, with the protocol, baud rate, control register and the
//    other settings translated by the rules of OldProjectRules.h, the
//    current screen index 0 and no link type byte;
//  - the screens in file order; the components of each screen grouped by
//    kind, in the order text, register, light, function key, bar graph,
//    trend graph, picture, dynamic text (within a kind in their old order);
//    objects tagged as the archive tags them (class name on first use, class
//    reference afterwards);
//  - the alarm list, then 111 zero bytes that no reader looks at.
//
// A converted dynamic text has 64 rows in each of its three lists: the old
// rows first, row i with the value i + 1 and the value string of its decimal
// digits, then empty rows with the value 0. A picture keeps the old bitmap's
// information header and rows (an image size left 0 by the bitmap is filled
// in).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Result.h"

namespace pv570 {

// The bytes of the converted project file. A file that does not start with
// 3 and "QRM", or that is truncated or inconsistent anywhere (see
// OldProjectFile.h), gives "文件格式非法!" followed by what was wrong.
Result<std::vector<uint8_t>> ConvertOldProject(std::span<const uint8_t> oldFile);

// Reads the old file and converts it; the error names the file (and the
// system's reason when it cannot be read).
Result<std::vector<uint8_t>> ConvertOldProjectFile(const std::string& oldPath);

// Where an import puts the new project by default: the old file's name with
// the extension .kdp, in the old file's folder.
std::string DefaultImportPath(const std::string& oldPath);

// Reads the old file, converts it and writes the new project to `newPath`
// through a temporary file in the same folder. Writes nothing when the old
// file cannot be read or converted. An existing `newPath` is replaced only
// when `force` is true; otherwise the import stops with ImportTargetExists,
// so the editor can ask first and the command line asks for --force.
Status ImportOldProject(const std::string& oldPath, const std::string& newPath, bool force);

}  // namespace pv570
