// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built pv570 binary in a scratch folder with its own
// configuration directory, and captures what it prints.

#include <string>

namespace pv570::testing {

// The sample project.
inline const std::string kDemo = std::string(PV570_SOURCE_DIR) + "/examples/demo.json";

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// How to run the program beyond its arguments.
struct RunOptions {
  // Variable assignments for env(1), after the sandbox's own
  // PV570_CONFIG_DIR, so they can replace it ("PV570_CONFIG_DIR= HOME=/x":
  // an empty value counts as unset).
  std::string environment;
  // Standard output goes here instead of being captured (RunResult::out is
  // then empty).
  std::string stdoutTo;
};

class CliSandbox {
 public:
  CliSandbox();
  ~CliSandbox();
  CliSandbox(const CliSandbox&) = delete;
  CliSandbox& operator=(const CliSandbox&) = delete;

  // Runs `pv570 <args>` (args are passed to the shell as written).
  RunResult Run(const std::string& args, const RunOptions& options = {}) const;
  // The same for another program of the build (pv570-panel).
  RunResult RunProgram(const std::string& program, const std::string& args, const RunOptions& options = {}) const;
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  bool Exists(const std::string& name) const;
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string dir_;
};

// The smallest old project: the 80-byte header (3, "QRM", old protocol type
// 3 at 13, one screen at 76) and screen 1 without description or components.
std::string OneEmptyScreenOldProject();

}  // namespace pv570::testing
