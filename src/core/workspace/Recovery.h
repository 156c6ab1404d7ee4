// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recovery copies of projects with unsaved changes. An editor writes its
// copy now and then while the project is modified and removes it when the
// project is saved or closed; a copy whose editor is no longer running
// was left by a crash, and the next start offers it back.
//
// Each run of an editor has its own files in the state folder, under a name
// no other run takes even with the same process id (containers and PID
// namespaces reuse ids): recovery-<pid>-<random>.kdp (the project, as a .kdp
// of the current version), .path (the file the project came from; empty
// when it had none) and .lock, which the owner holds locked (flock) while it
// runs. A copy whose lock is free has no owner any more; whoever offers it
// takes the lock first, so two editors starting together never both take
// one copy, and no editor removes a copy it neither wrote nor was given.

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "core/Result.h"
#include "core/files/FileLock.h"
#include "core/project/Project.h"
#include "core/workspace/DataPaths.h"

namespace pv570 {

// $XDG_STATE_HOME/pv570 (an absolute value only), else ~/.local/state/pv570.
Result<std::string> ResolveStateDir(const PathEnvironment& env);

// A copy left by an editor that is gone, locked for the one who found it
// until the last holder of the copy lets it go.
struct RecoveryCopy {
  std::string projectFile;   // the recovery-....kdp
  std::string originalPath;  // where the project was saved; empty: untitled
  std::shared_ptr<FileLock> lock;
};

class RecoveryStore {
 public:
  // This run's copy; `pid` is the process id (a test may give any).
  RecoveryStore(std::string stateDir, pid_t pid);
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;
  // Lets the lock go; a copy still there is left for the next start.
  ~RecoveryStore();

  // Writes the copy of this run (making the folder and taking the lock
  // when needed).
  Status Write(const Project& project, const std::string& originalPath);
  // Removes the copy of this run; nothing to remove is no error.
  void Remove();
  const std::string& projectFile() const { return projectFile_; }

  // The copies whose owner is gone and that nobody else is offering,
  // oldest name first, each locked for the caller.
  static std::vector<RecoveryCopy> FindLeftBehind(const std::string& stateDir);
  // The project of a copy, read as any project file is.
  static Result<Project> Restore(const RecoveryCopy& copy, const Project& current);
  // Removes a copy (restored, or declined by the user).
  static void Discard(const RecoveryCopy& copy);

 private:
  std::string stateDir_;
  std::string projectFile_;
  std::string pathFile_;
  std::string lockFile_;
  std::optional<FileLock> lock_;
};

}  // namespace pv570
