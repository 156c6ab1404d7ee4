// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the pv570 sub-commands: exit statuses, messages on
// standard error, the start-up state and reading or writing a project by
// its file type.

#include <optional>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/project/Project.h"
#include "core/workspace/Workspace.h"

namespace pv570::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Prints "pv570: <message>" on standard error and returns kExitFailure.
int Fail(const std::string& message);
void Warn(const std::string& message);

// The editor's start-up state: In.dat, the driver list, the start-up link
// defaults. Prints why and returns nullopt when it cannot be had.
std::optional<Workspace> Startup(const std::optional<std::string>& dataDir);

enum class FileType { Kdp, Json, Unknown };
FileType TypeByExtension(const std::string& path);

// Reads a .kdp (any version) or a JSON project, told apart by content.
Result<Project> ReadProjectFile(const std::string& path, const Project& current);
// Writes .kdp (version 13) or JSON, chosen by the extension, atomically.
Status WriteProjectFile(const std::string& path, Project& project);

// What a command's output may replace. Every command that writes a file asks
// this before it reads or computes anything, and writes nothing when it
// fails. The rules:
//  - an output that is one of the inputs is refused, also when it is reached
//    through another name (a symbolic or hard link, another spelling of the
//    path): the files are compared by device and inode where they exist;
//  - an existing file is replaced only with --force when it is a project
//    (.kdp of any version, or JSON that names itself a project, told by its
//    content) or when the command writes a project (new, convert, import):
//    a project is a person's work, while images, pictures and PNGs are made
//    again from one.
enum class OutputKind { Project, Derived };
Status CheckOutput(const std::string& output, const std::vector<std::string>& inputs, OutputKind kind, bool force);

// Flushes standard output and reports whether everything printed reached it
// (a full disk, a closed pipe): a command whose output was lost has failed.
Status FinishStandardOutput();

// GBK text for the terminal.
std::string Show(const std::string& gbk);

// Terminal columns a UTF-8 text takes: Chinese characters and full-width
// forms take two.
size_t DisplayWidth(const std::string& utf8);

}  // namespace pv570::cli
