// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pv570::testing {

CliSandbox::CliSandbox() {
  char tmpl[] = "/tmp/pv570-cli-XXXXXX";
  // mkdtemp replaces the X's in place and makes the folder readable only by its owner; without it
  // no test can run, so construction throws.
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
}

CliSandbox::~CliSandbox() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dir_, ec);
}

RunResult CliSandbox::Run(const std::string& args, const RunOptions& options) const {
  return RunProgram("pv570", args, options);
}

RunResult CliSandbox::RunProgram(const std::string& program, const std::string& args,
                                 const RunOptions& options) const {
  // With stdoutTo set, output goes to that path and .stdout is not written.
  const std::string out = options.stdoutTo.empty() ? dir_ + "/.stdout" : options.stdoutTo;
  const std::string err = dir_ + "/.stderr";
  // Removing the previous run's .stdout makes RunResult::out empty when output was sent elsewhere,
  // rather than stale.
  std::filesystem::remove(dir_ + "/.stdout");
  // The folder and program path are quoted, but args and environment are not, so callers' own
  // quoting and redirections reach the shell as written; the environment comes after
  // PV570_CONFIG_DIR so it can override it.
  const std::string command = "cd '" + dir_ + "' && env PV570_CONFIG_DIR='" + dir_ + "/config' " +
                              options.environment + " '" + PV570_BUILD_BIN + "/" + program + "' " + args + " >'" +
                              out + "' 2>'" + err + "'";
  RunResult r;
  int raw = std::system(command.c_str());
  // A run ended by a signal has no exit status and is reported as -1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = Read(".stdout");
  r.err = Read(".stderr");
  return r;
}

bool CliSandbox::Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

std::string CliSandbox::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void CliSandbox::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string OneEmptyScreenOldProject() {
  std::string file(80 + 57, '\0');
  file.replace(0, 4, "\x03QRM");
  file[13] = 3;
  file[76] = 1;
  file[80] = 1;
  return file;
}

}  // namespace pv570::testing
