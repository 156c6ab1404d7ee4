// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing whole files. Every file the program writes goes through
// WriteFileAtomically, so a crash, a full disk or a refused write leaves
// either the old file or the new one on disk, never a mixture of both.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/files/FileLimits.h"

namespace pv570 {

// Writes the bytes to a temporary file in the target's folder, flushes it to
// the disk and renames it over the target. A target that is a symbolic link
// is written through the link (the link stays); an existing target keeps its
// permission bits, a new one gets the usual ones (0666 less the umask).
// On failure the temporary file is removed, the target is untouched, and the
// error names the file and the system's reason.
//
// A target that exists and is not a regular file is never renamed over: a
// character device (/dev/null, a terminal, /dev/stdout on one) is written in
// place, with every write error reported (/dev/full: "No space left on
// device"); a folder, pipe, socket or block device is refused, saying which
// it is.
Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// Makes the folder and its parents when missing ("创建文件夹…时出错!" with
// the system's reason when it cannot).
Status MakeFolder(const std::string& path);

// MakeFolder, then proves that files can be made in it by making and removing
// one ("文件夹…不可写!" with the system's reason). For programs that write
// their results late, so a folder that cannot take them is reported before
// the work rather than after it.
Status MakeWritableFolder(const std::string& path);

// Refuses, with the reason, a target that WriteFileAtomically would refuse
// (see there); a missing target, a regular file or a character device is
// fine. For writers that stream into a file of their own (a trace).
Status CheckWriteTarget(const std::string& path);

// The whole content of a file, or an error naming the file and the reason.
// Only a regular file is read: anything else (a folder, a pipe, a device) is
// refused without being opened for reading, which on a pipe would wait for a
// writer forever. A file larger than `largest` bytes (FileLimits.h) is
// refused with the limit in the message, before anything is read.
Result<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t largest = kLargestInputFile);

// As ReadWholeFile, but a file that does not exist is no error: nullopt.
// Lets callers that treat a missing file specially tell it apart from one
// that exists and cannot be read.
Result<std::optional<std::vector<uint8_t>>> ReadFileIfExists(const std::string& path,
                                                             uint64_t largest = kLargestInputFile);

}  // namespace pv570
