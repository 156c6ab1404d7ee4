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

namespace pv570 {

// Writes the bytes to a temporary file in the target's folder, flushes it to
// the disk and renames it over the target. A target that is a symbolic link
// is written through the link (the link stays); an existing target keeps its
// permission bits, a new one gets the usual ones (0666 less the umask).
// On failure the temporary file is removed, the target is untouched, and the
// error names the file and the system's reason.
Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// Makes the folder and its parents when missing ("创建文件夹…时出错!" with
// the system's reason when it cannot).
Status MakeFolder(const std::string& path);

// MakeFolder, then proves that files can be made in it by making and removing
// one ("文件夹…不可写!" with the system's reason). For programs that write
// their results late, so a folder that cannot take them is reported before
// the work rather than after it.
Status MakeWritableFolder(const std::string& path);

// The whole content of a file, or an error naming the file and the reason.
Result<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

// As ReadWholeFile, but a file that does not exist is no error: nullopt.
// Lets callers that treat a missing file specially tell it apart from one
// that exists and cannot be read.
Result<std::optional<std::vector<uint8_t>>> ReadFileIfExists(const std::string& path);

}  // namespace pv570
