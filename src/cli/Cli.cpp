#include "cli/Cli.h"

#include <algorithm>
#include <iostream>

#include "core/files/AtomicFile.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"
#include "core/text/Gbk.h"

namespace pv570::cli {

int Fail(const std::string& message) {
  std::cerr << "pv570: " << message << "\n";
  return kExitFailure;
}

void Warn(const std::string& message) { std::cerr << "pv570: warning: " << message << "\n"; }

std::optional<Workspace> Startup(const std::optional<std::string>& dataDir) {
  return Workspace::Load(dataDir, SystemPathEnvironment());
}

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
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Error{bytes.error()};
  if (!bytes->empty() && (*bytes)[0] == 0x08) {
    auto project = ReadProject(*bytes, current);
    if (!project) return Error{path + ": " + project.error()};
    return project;
  }
  const std::string text(bytes->begin(), bytes->end());
  if (TypeByExtension(path) == FileType::Kdp) {
    if (Status st = CheckProjectHeader(*bytes); !st) return Error{path + ": " + st.error()};
  }
  auto project = ProjectFromJsonText(text, current);
  if (!project) return Error{path + ": " + project.error()};
  return project;
}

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
  return Error{path + ": the output must end in .kdp or .json"};
}

std::string Show(const std::string& gbk) { return GbkToUtf8Lossy(gbk); }

}  // namespace pv570::cli
