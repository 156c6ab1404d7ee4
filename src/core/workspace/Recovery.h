#pragma once
// Recovery copies of projects with unsaved changes. An editor writes its
// copy now and then while the project is modified and removes it when the
// project is saved or closed; a copy whose editor is no longer running
// was left by a crash, and the next start offers it back.
//
// Each editor process has its own pair of files in the state folder:
// recovery-<pid>.kdp (the project, as a .kdp of the current version) and
// recovery-<pid>.path (the file the project came from; empty when it had
// none). Both are written atomically, the path first.

#include <string>
#include <sys/types.h>
#include <vector>

#include "core/Result.h"
#include "core/project/Project.h"
#include "core/workspace/DataPaths.h"

namespace pv570 {

// $XDG_STATE_HOME/pv570 (an absolute value only), else ~/.local/state/pv570.
Result<std::string> ResolveStateDir(const PathEnvironment& env);

// A copy left by an editor that is gone.
struct RecoveryCopy {
  std::string projectFile;   // the recovery-<pid>.kdp
  std::string originalPath;  // where the project was saved; empty: untitled
};

class RecoveryStore {
 public:
  RecoveryStore(std::string stateDir, pid_t pid);

  // Writes the copy of this process (making the folder when needed).
  Status Write(const Project& project, const std::string& originalPath);
  // Removes the copy of this process; nothing to remove is no error.
  void Remove();
  const std::string& projectFile() const { return projectFile_; }

  // The copies whose process is gone, oldest name first.
  static std::vector<RecoveryCopy> FindLeftBehind(const std::string& stateDir);
  // The project of a copy, read as any project file is.
  static Result<Project> Restore(const RecoveryCopy& copy, const Project& current);
  // Removes a copy (restored, or declined by the user).
  static void Discard(const RecoveryCopy& copy);

 private:
  std::string stateDir_;
  std::string projectFile_;
  std::string pathFile_;
};

}  // namespace pv570
