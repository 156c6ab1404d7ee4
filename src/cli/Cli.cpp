// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli/CliMessages.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/files/SameFile.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"
#include "core/text/Gbk.h"

namespace pv570::cli {

// Used as `return Fail(...)` from a command, passing the failure status straight to the exit code.
int Fail(const std::string& message) {
  std::cerr << "pv570: " << message << "\n";
  return kExitFailure;
}

void Warn(const std::string& message) { std::cerr << "pv570: " << msg::CliWarning(message) << "\n"; }

std::optional<Workspace> Startup(const std::optional<std::string>& dataDir) {
  return Workspace::Load(dataDir, SystemPathEnvironment());
}

// Only the text after the last dot counts, lowercased, so "A.KDP" is Kdp. A path with no dot in
// its file name but one in a folder, such as "dir.v2/file", gives "v2/file" and so Unknown.
FileType TypeByExtension(const std::string& path) {
  auto dot = path.rfind('.');
  if (dot == std::string::npos) return FileType::Unknown;
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == "kdp") return FileType::Kdp;
  if (ext == "json") return FileType::Json;
  return FileType::Unknown;
}

Result<Project> ReadProjectFile(const std::string& path, const Project& current) {
  auto bytes = ReadWholeFile(path, kLargestProjectFile);
  if (!bytes) return Error{bytes.error()};
  // A leading byte 0x08 sends the content to the binary reader whatever the extension, so a
  // renamed binary .json still opens.
  if (!bytes->empty() && (*bytes)[0] == 0x08) {
    auto project = ReadProject(*bytes, current);
    if (!project) return Error{path + ": " + project.error()};
    return project;
  }
  const std::string text(bytes->begin(), bytes->end());
  // A .kdp without that leading byte is checked by its header first, so its error says why it is
  // not a project rather than reporting a JSON parse failure.
  if (TypeByExtension(path) == FileType::Kdp) {
    if (Status st = CheckProjectHeader(*bytes); !st) return Error{path + ": " + st.error()};
  }
  auto project = ProjectFromJsonText(text, current);
  if (!project) return Error{path + ": " + project.error()};
  return project;
}

// A .kdp goes through SaveProjectFile. JSON text is written byte for byte through the atomic
// writer. Any other extension writes nothing.
Status WriteProjectFile(const std::string& path, Project& project) {
  switch (TypeByExtension(path)) {
    case FileType::Kdp:
      return SaveProjectFile(path, project);
    case FileType::Json: {
      const std::string text = ProjectToJsonText(project);
      return WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    case FileType::Unknown:
      break;
  }
  return Error{path + ": " + msg::kOutputKdpOrJson};
}

namespace {

// A file larger than any project is not one, and is not read into memory to
// find out.
bool HoldsProject(const std::string& path) {
  std::error_code ec;
  // A failed size query sets ec and falls through to reading. Only a known size above the limit is
  // rejected without reading.
  if (std::filesystem::file_size(path, ec) > kLargestProjectFile && !ec) return false;
  auto bytes = ReadFileIfExists(path, kLargestProjectFile);
  // A file that cannot be read may be anything: treat it as precious.
  if (!bytes) return true;
  // No file at all holds nothing to lose.
  if (!bytes->has_value()) return false;
  const std::vector<uint8_t>& content = **bytes;
  return HasProjectMagic(content) || IsProjectJsonText(std::string(content.begin(), content.end()));
}

}  // namespace

// Checks run from cheapest to strictest. A missing output passes at once. The same-file check runs
// even with force. Force, or an existing target that is not a regular file but passed
// CheckWriteTarget, then passes. Otherwise a project command always needs force, and a derived one
// needs it only when the file's content is a project.
Status CheckOutput(const std::string& output, const std::vector<std::string>& inputs, OutputKind kind, bool force) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status target = fs::status(output, ec);
  if (!fs::exists(target)) return Status::Ok();
  // A folder, pipe or socket is refused before the work rather than after it.
  if (Status st = CheckWriteTarget(output); !st) return st;
  for (const std::string& input : inputs) {
    if (SameFile(output, input)) return Error{msg::OutputIsInput(output, input)};
  }
  if (force || !fs::is_regular_file(target)) return Status::Ok();
  if (kind == OutputKind::Project || HoldsProject(output)) return Error{msg::ReplaceNeedsForce(output)};
  return Status::Ok();
}

// The C++ stream is flushed before the C one, and errno is kept from whichever failed first. The
// second flush's reason is used only if the first left none.
Status FinishStandardOutput() {
  // The first failing flush sets errno to the reason worth showing.
  errno = 0;
  std::cout.flush();
  int err = errno;
  if (std::fflush(stdout) != 0 && err == 0) err = errno;
  // When both streams are good, success is returned even if errno was set along the way.
  if (std::cout.good() && !std::ferror(stdout)) return Status::Ok();
  // A write that failed earlier, in the middle of the output, has left no
  // reason behind.
  if (err == 0) return Error{msg::kStandardOutputError.str()};
  return Error{msg::WithReason(msg::kStandardOutputError.str(), std::generic_category().message(err))};
}

std::string Show(const std::string& gbk) { return GbkToUtf8Lossy(gbk); }

size_t DisplayWidth(const std::string& utf8) {
  size_t width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A lead below 0xE0 but at or above 0x80 counts as two bytes, so a stray continuation byte
    // swallows the byte after it. A sequence cut off at the end just stops decoding there.
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. For E4 B8
    // AD: 4, then 0x138, then 0x4E2D, which lies in the 0x2E80–0xA4CF range and so counts 2.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                      (code >= 0xFFE0 && code <= 0xFFE6);
    width += wide ? 2 : 1;
    i += length;
  }
  return width;
}

}  // namespace pv570::cli
