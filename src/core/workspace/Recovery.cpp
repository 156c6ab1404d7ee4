// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workspace/Recovery.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/project/ProjectFile.h"

namespace pv570 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kProjectSuffix = ".kdp";
constexpr std::string_view kPathSuffix = ".path";
constexpr std::string_view kLockSuffix = ".lock";

// The process id tells a person whose copy it was; the random part keeps
// two runs with one id apart.
std::string RunName(pid_t pid) {
  std::random_device device;
  std::mt19937_64 bits((uint64_t(device()) << 32) ^ device());
  char random[17];
  std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(bits()));
  return std::string(kPrefix) + std::to_string(pid) + "-" + random;
}

std::string Beside(const std::string& projectFile, std::string_view suffix) {
  return projectFile.substr(0, projectFile.size() - kProjectSuffix.size()) + std::string(suffix);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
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

RecoveryStore::RecoveryStore(std::string stateDir, pid_t pid) : stateDir_(std::move(stateDir)) {
  const std::string base = (fs::path(stateDir_) / RunName(pid)).string();
  projectFile_ = base + std::string(kProjectSuffix);
  pathFile_ = base + std::string(kPathSuffix);
  lockFile_ = base + std::string(kLockSuffix);
}

RecoveryStore::~RecoveryStore() {
  // Without a copy the lock file tells nothing: it goes while still held,
  // so nobody takes it for a copy's.
  if (lock_ && !Exists(projectFile_)) {
    std::error_code ec;
    fs::remove(lockFile_, ec);
  }
}

Status RecoveryStore::Write(const Project& project, const std::string& originalPath) {
  if (Status made = MakeFolder(stateDir_); !made) return made;
  // Held before the first copy exists, so no copy of a running editor is
  // ever without its owner's lock.
  if (!lock_) {
    lock_ = FileLock::TryTake(lockFile_, /*create=*/true);
    if (!lock_) return Error{msg::WithReason(msg::WriteFileError(lockFile_), std::strerror(errno))};
  }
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
    RecoveryCopy copy;
    copy.projectFile = entry.path().string();
    // A copy without its lock file comes from an editor that kept none: the
    // lock made here still keeps a second finder away.
    auto lock = FileLock::TryTake(Beside(copy.projectFile, kLockSuffix), /*create=*/true);
    if (!lock) continue;  // its owner runs, or another editor offers it
    if (!Exists(copy.projectFile)) {
      // Removed by its owner between the listing and the lock.
      fs::remove(Beside(copy.projectFile, kLockSuffix), ec);
      continue;
    }
    copy.lock = std::make_shared<FileLock>(std::move(*lock));
    if (auto path = ReadFileIfExists(Beside(copy.projectFile, kPathSuffix)); path && *path) {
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
  fs::remove(Beside(copy.projectFile, kPathSuffix), ec);
  // Still held here: nobody can take the lock of a copy that is gone.
  fs::remove(Beside(copy.projectFile, kLockSuffix), ec);
}

}  // namespace pv570
