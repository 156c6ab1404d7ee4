// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/DownloadRun.h"

#include <utility>

#include "core/image/CompileSources.h"
#include "core/serial/SerialMessages.h"

namespace pv570 {

// The data folder supplies the fonts and driver for the compile, and a compile failure comes back
// with its own error. The run copies the folders and the config status, so it can remember the
// port later without the Workspace. The link settings and the port stay unset until the calls made
// later.
Result<DownloadRun> DownloadRun::Prepare(const Project& project, const Workspace& ws) {
  DataDirSources sources(ws.dataDir);
  auto image = CompileImage(project, sources);
  if (!image) return Error{image.error()};
  // In.dat is a convenience: failing to write it stops no download.
  (void)ws.RememberDriver(image->driver);
  DownloadRun run;
  run.dataDir_ = ws.dataDir;
  run.configDir_ = ws.configDir;
  run.configStatus_ = ws.configStatus;
  run.protocolCode_ = project.protocolCode();
  run.image_ = std::move(image).value();
  return run;
}

DownloadRun::~DownloadRun() = default;

// A failure leaves any settings read earlier in place. A success replaces them.
Status DownloadRun::LoadLinkSettings() {
  auto config = LoadLinkConfig(dataDir_);
  if (!config) return Error{config.error()};
  config_ = std::make_unique<LinkConfig>(std::move(config).value());
  return Status::Ok();
}

Status DownloadRun::OpenPort(const std::string& device) {
  if (!config_) {
    // The settings are read here only when none are held yet, so a link.conf error stops the
    // download before the device is opened.
    if (Status loaded = LoadLinkSettings(); !loaded) return loaded;
  }
  auto port = SerialPort::Open(device);
  if (!port) return Error{port.error()};
  // `device_` is set only after a successful open.
  port_ = std::move(port).value();
  device_ = device;
  return Status::Ok();
}

LinkOutcome DownloadRun::Send(LinkObserver& observer, bool forceDriver) {
  // With no port or no settings, nothing is sent. The error names `device_`, which is empty if no
  // port has ever opened.
  if (!port_ || !config_) return {LinkResult::kLineError, msg::PortOpenError(device_)};
  LinkJob job;
  job.image = image_.bytes;
  job.protocolCode = protocolCode_;
  job.driver = image_.driver;
  job.forceDriver = forceDriver;
  // The lambda captures the folder and the protocol code by value.
  job.loadHardwareDriver = [dataDir = dataDir_, code = protocolCode_](int version) {
    return LoadHardwareDriver(dataDir, version, code);
  };
  SteadyTickClock clock;
  LinkSession session(*port_, clock, *config_, observer);
  const LinkOutcome outcome = session.Run(job);
  // After this, `portOpen()` is false, so a second Send needs OpenPort first.
  port_.reset();  // the port is closed on every path
  if (outcome.ok()) {
    // The port that worked is the default next time, for both front ends.
    Workspace memory;
    memory.configDir = configDir_;
    memory.configStatus = configStatus_;
    (void)memory.RememberPort(device_);
  }
  return outcome;
}

}  // namespace pv570
