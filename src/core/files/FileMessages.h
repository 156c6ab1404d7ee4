// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is said about files and folders on disk: a file that cannot be read,
// written or created, one that is not a regular file or is too large, an
// output that would destroy an input. Every program that touches files says
// these.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline std::string OpenFileError(const std::string& path) {
  return Format({"打开文件{}时出错!", "Error opening file {}!"}, path);
}
inline std::string WriteFileError(const std::string& path) {
  return Format({"写入文件{}时出错!", "Error writing file {}!"}, path);
}
// A message followed by the operating system's reason, for errors of files on disk.
inline std::string WithReason(const std::string& message, const std::string& reason) {
  return message + " (" + reason + ")";
}
// Why a file that is not a regular one is neither read nor replaced (a
// folder is said with the system's own reason, "Is a directory").
inline constexpr Text kIsPipe{"是管道, 不是普通文件", "a pipe, not a regular file"};
inline constexpr Text kIsSocket{"是套接字, 不是普通文件", "a socket, not a regular file"};
inline constexpr Text kIsCharacterDevice{"是字符设备, 不是普通文件", "a character device, not a regular file"};
inline constexpr Text kIsBlockDevice{"是块设备, 不是普通文件", "a block device, not a regular file"};
inline constexpr Text kIsSpecialFile{"是特殊文件, 不是普通文件", "a special file, not a regular file"};
// A size in bytes as people read it: "16 MB", "64 KB" or "300 bytes".
inline std::string SizeInUnits(unsigned long long bytes) {
  if (bytes >= (1ull << 20) && bytes % (1ull << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1ull << 10) && bytes % (1ull << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return Format({"{}字节", "{} bytes"}, bytes);
}
// A file larger than any valid file of its kind: not read.
inline std::string FileTooLarge(unsigned long long size, unsigned long long limit) {
  return Format(
      {"文件有{}字节, 超过此类文件的上限{}", "the file has {} bytes, more than the {} a file of this kind can have"},
      size, SizeInUnits(limit));
}
inline std::string CreateFolderError(const std::string& path) {
  return Format({"创建文件夹{}时出错!", "Error creating folder {}!"}, path);
}
// An output the editor would write over the open project's own file (by
// its name or another one leading to it).
inline std::string OutputIsOpenProject(const std::string& output, const std::string& project) {
  return Format({"文件{}就是打开的工程文件{}, 不能写入, 否则工程会丢失!",
                 "The file {} is the open project's file {}; writing it would destroy the project!"},
                output, project);
}
inline constexpr Text kNoHomeFolder{"找不到用户的主文件夹!", "The user's home folder cannot be found!"};
inline std::string FileMissing(const std::string& path) {
  return Format({"文件{}不存在!", "File {} does not exist!"}, path);
}
inline std::string CheckFileExists(const std::string& path) {
  return Format({"请确认文件{}是否存在!", "Please check that file {} exists!"}, path);
}
inline std::string FileExists(const std::string& path) {
  return Format({"文件{}已存在!", "File {} already exists!"}, path);
}
inline constexpr Text kStandardOutputError{"写入标准输出时出错!", "Error writing to standard output!"};
inline std::string FolderNotWritable(const std::string& path) {
  return Format({"文件夹{}不可写!", "Folder {} is not writable!"}, path);
}

}  // namespace pv570::msg
