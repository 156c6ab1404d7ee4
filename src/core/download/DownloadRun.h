// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A download as both front ends make it: the project compiled with the
// fonts and driver of the data folder, the link settings of link.conf, the
// serial port opened, and one link session run on it. The front end asks
// its questions between the steps (what the compile repaired, the limit
// question, which port), so the steps are separate calls:
//
//   auto run = DownloadRun::Prepare(project, workspace);  // compile
//   ... the repairs and the limit question ...
//   run->LoadLinkSettings();                               // link.conf
//   run->OpenPort(device);                                 // the port
//   LinkOutcome outcome = run->Send(observer, forceDriver);
//
// The project is only read. Send may run on a thread of its own (the
// editor's worker); the observer is called on that thread, and nothing else
// of the run may be touched until Send returns.

#include <memory>
#include <optional>
#include <string>

#include "core/Result.h"
#include "core/datafiles/LinkConfig.h"
#include "core/image/ImageCompiler.h"
#include "core/link/LinkObserver.h"
#include "core/link/LinkSession.h"
#include "core/project/Project.h"
#include "core/serial/SerialPort.h"
#include "core/workspace/Workspace.h"

namespace pv570 {

class DownloadRun {
 public:
  // Compiles the project (every check and message of CompileImage) and
  // remembers the protocol of the driver it found (In.dat byte 0), as every
  // download does whether it goes on or not.
  static Result<DownloadRun> Prepare(const Project& project, const Workspace& ws);

  DownloadRun(DownloadRun&&) = default;
  DownloadRun& operator=(DownloadRun&&) = default;
  ~DownloadRun();

  const CompiledImage& image() const { return image_; }

  // Reads link.conf of the data folder; its message names the file and line.
  Status LoadLinkSettings();
  // Opens the device, after the link settings when they are not read yet.
  // Fails with the port's message, which names the device and gives a hint
  // where one helps (the dialout group, a port another program holds).
  Status OpenPort(const std::string& device);
  bool portOpen() const { return port_ != nullptr; }
  const std::string& device() const { return device_; }

  // Runs the link session on the open port and closes the port on every
  // path. A completed download remembers the port for both front ends. The
  // driver goes when the panel needs it, or always with `forceDriver`.
  LinkOutcome Send(LinkObserver& observer, bool forceDriver);

 private:
  DownloadRun() = default;

  std::string dataDir_;
  // Where the port that worked is remembered.
  std::string configDir_;
  Status configStatus_;
  uint8_t protocolCode_ = 0;
  CompiledImage image_;
  // Held by pointer: the session keeps a reference while it runs.
  std::unique_ptr<LinkConfig> config_;
  std::unique_ptr<SerialPort> port_;
  std::string device_;
};

}  // namespace pv570
