#include "core/workspace/Recovery.h"

#include <cerrno>
#include <csignal>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Messages.h"
#include "core/files/AtomicFile.h"
#include "core/project/ProjectFile.h"

namespace pv570 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kProjectSuffix = ".kdp";
constexpr std::string_view kPathSuffix = ".path";

std::string FileOf(const std::string& dir, pid_t pid, std::string_view suffix) {
  return (fs::path(dir) / (std::string(kPrefix) + std::to_string(pid) + std::string(suffix))).string();
}

// True when a process of that id runs (one of another user counts too:
// its copy is not ours to take).
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::string PathFileOf(const std::string& projectFile) {
  std::string path = projectFile;
  path.replace(path.size() - kProjectSuffix.size(), kProjectSuffix.size(), kPathSuffix);
  return path;
}

}  // namespace

Result<std::string> ResolveStateDir(const PathEnvironment& env) {
  if (env.getEnv) {
    if (auto xdg = env.getEnv("XDG_STATE_HOME"); xdg && !xdg->empty() && fs::path(*xdg).is_absolute()) {
      return (fs::path(*xdg) / "pv570").string();
    }
  }
  std::error_code ec;
  if (env.homeDir.empty() || !fs::is_directory(env.homeDir, ec)) return Error{msg::kNoHomeFolder.str()};
  return (fs::path(env.homeDir) / ".local" / "state" / "pv570").string();
}

RecoveryStore::RecoveryStore(std::string stateDir, pid_t pid)
    : stateDir_(std::move(stateDir)),
      projectFile_(FileOf(stateDir_, pid, kProjectSuffix)),
      pathFile_(FileOf(stateDir_, pid, kPathSuffix)) {}

Status RecoveryStore::Write(const Project& project, const std::string& originalPath) {
  if (Status made = MakeFolder(stateDir_); !made) return made;
  const std::vector<uint8_t> path(originalPath.begin(), originalPath.end());
  if (Status written = WriteFileAtomically(pathFile_, path); !written) return written;
  return WriteFileAtomically(projectFile_, WriteProject(project));
}

void RecoveryStore::Remove() {
  std::error_code ec;
  fs::remove(projectFile_, ec);
  fs::remove(pathFile_, ec);
}

std::vector<RecoveryCopy> RecoveryStore::FindLeftBehind(const std::string& stateDir) {
  std::vector<RecoveryCopy> copies;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(stateDir, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(kProjectSuffix)) continue;
    const std::string digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kProjectSuffix.size());
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
    if (ProcessRuns(static_cast<pid_t>(std::stol(digits)))) continue;
    RecoveryCopy copy;
    copy.projectFile = entry.path().string();
    if (auto path = ReadFileIfExists(PathFileOf(copy.projectFile)); path && *path) {
      copy.originalPath.assign((*path)->begin(), (*path)->end());
    }
    copies.push_back(std::move(copy));
  }
  std::sort(copies.begin(), copies.end(),
            [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.projectFile < b.projectFile; });
  return copies;
}

Result<Project> RecoveryStore::Restore(const RecoveryCopy& copy, const Project& current) {
  return LoadProjectFile(copy.projectFile, current);
}

void RecoveryStore::Discard(const RecoveryCopy& copy) {
  std::error_code ec;
  fs::remove(copy.projectFile, ec);
  fs::remove(PathFileOf(copy.projectFile), ec);
}

}  // namespace pv570
