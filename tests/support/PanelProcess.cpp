// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PanelProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passes the test's own environment to the child unchanged.
extern char** environ;

namespace pv570 {
namespace {

using Clock = std::chrono::steady_clock;

Error StartError(const std::string& program, const std::string& why) {
  return Error{"cannot start " + program + ": " + why};
}

}  // namespace

Result<std::unique_ptr<PanelProcess>> PanelProcess::Start(const std::string& program,
                                                          const std::vector<std::string>& args,
                                                          std::chrono::milliseconds firstLineWithin) {
  int pipeFds[2];
  // O_CLOEXEC keeps both pipe ends out of the child; the dup2 action gives it a copy on stdout
  // that survives exec. Closing the parent's write end afterwards lets read see end of file once
  // the child exits.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return StartError(program, std::strerror(errno));
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  std::vector<std::string> argStrings{program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns its error number instead of setting errno, hence strerror(spawned).
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned != 0) {
    ::close(pipeFds[0]);
    return StartError(program, std::strerror(spawned));
  }
  std::unique_ptr<PanelProcess> process(new PanelProcess(pid, pipeFds[0]));

  const auto deadline = Clock::now() + firstLineWithin;
  // Reads until a whole first line arrives, the deadline passes, or the child has exited. Output
  // "DEV\nready\n" gives device_ "DEV" and leaves "ready\n" in output_.
  while (process->output_.find('\n') == std::string::npos && Clock::now() < deadline) {
    process->Drain(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    if (process->Wait(std::chrono::milliseconds(0))) break;
  }
  const auto newline = process->output_.find('\n');
  // The returned error destroys process, whose destructor stops and reaps the child.
  if (newline == std::string::npos) return StartError(program, "no device path on its first line");
  process->device_ = process->output_.substr(0, newline);
  process->output_.erase(0, newline + 1);
  return process;
}

PanelProcess::~PanelProcess() {
  Stop();
  ::close(out_);
}

// A single read of at most 4096 bytes per call; a zero wait only takes what is already there.
void PanelProcess::Drain(std::chrono::milliseconds within) {
  pollfd p{out_, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(within.count())) <= 0) return;
  char buffer[4096];
  const ssize_t n = ::read(out_, buffer, sizeof buffer);
  if (n > 0) output_.append(buffer, static_cast<size_t>(n));
}

// status_ is kept once the child is reaped, so later calls return it without another waitpid. A
// kill by signal maps to 128 + signal, e.g. SIGTERM (15) gives 143. Draining while waiting keeps a
// child that writes a lot from blocking on a full pipe.
std::optional<int> PanelProcess::Wait(std::chrono::milliseconds within) {
  const auto deadline = Clock::now() + within;
  while (!status_) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (done < 0 && errno != EINTR) break;
    if (Clock::now() >= deadline) break;
    Drain(std::chrono::milliseconds(5));
  }
  return status_;
}

std::optional<int> PanelProcess::Stop(std::chrono::milliseconds within) {
  // Signals only a child not yet reaped, since a reaped pid may belong to another process.
  if (!status_) ::kill(pid_, SIGTERM);
  return Wait(within);
}

const std::string& PanelProcess::output() {
  // Takes what is already buffered, at most 100 reads, stopping at the first read that adds
  // nothing.
  for (int i = 0; i < 100; ++i) {
    const size_t before = output_.size();
    Drain(std::chrono::milliseconds(0));
    if (output_.size() == before) break;
  }
  return output_;
}

}  // namespace pv570
