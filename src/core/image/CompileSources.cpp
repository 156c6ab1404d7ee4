// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/image/CompileSources.h"

#include <filesystem>
#include <utility>

#include "core/datafiles/DataFileMessages.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"

namespace pv570 {

Result<const FontFiles*> DataDirSources::Fonts() {
  // The fonts are opened once. On failure fonts_ stays empty, so the next call tries again.
  if (!fonts_) {
    auto opened = FontFiles::Open(dataDir_);
    if (!opened) return Error{opened.error()};
    fonts_.emplace(std::move(*opened));
  }
  // Points into fonts_, so the pointer lives as long as this object.
  return &*fonts_;
}

Result<DriverRecord> DataDirSources::Driver(uint8_t protocolCode) {
  // Nothing is cached, so the driver file is read again at every call.
  return LoadDriver(dataDir_, kDriverFileName, protocolCode);
}

Result<MemorySources> MemorySources::Load(const std::string& dataDir) {
  auto fonts = FontFiles::Open(dataDir);
  if (!fonts) return Error{fonts.error()};
  const std::string path = (std::filesystem::path(dataDir) / kDriverFileName).string();
  // The result is an error when the read fails, and an empty optional when there is no file.
  auto file = ReadFileIfExists(path, kLargestDataFile);
  if (!file) return Error{file.error()};
  // A missing file is an error that names its path.
  if (!file->has_value()) return Error{msg::FileMissing(path)};
  // The path is kept so that driver parse messages can name the file.
  return MemorySources(std::move(*fonts), std::move(**file), path);
}

Result<DriverRecord> MemorySources::Driver(uint8_t protocolCode) {
  // An empty optional means the file holds no driver for this protocol.
  auto found = ParseDriver(driverFile_, protocolCode, driverPath_);
  if (!found) return Error{found.error()};
  if (!found->has_value()) return Error{msg::kProtocolMissing.str()};
  return std::move(**found);
}

}  // namespace pv570
