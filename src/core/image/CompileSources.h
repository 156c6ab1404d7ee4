// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an image compile reads besides the project: the two fonts (at the
// glyph step) and the protocol driver (after the addresses are assigned).
// Asked in that order, so a compile reports a missing font before a missing
// driver, and a text the panel cannot show before either.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/datafiles/DriverFile.h"
#include "core/datafiles/FontFiles.h"

namespace pv570 {

class CompileSources {
 public:
  virtual ~CompileSources() = default;
  // The fonts, valid until the next call or the end of the sources.
  virtual Result<const FontFiles*> Fonts() = 0;
  // The first driver of the protocol, or "此协议不存在!" and the file
  // messages of the driver lookup.
  virtual Result<DriverRecord> Driver(uint8_t protocolCode) = 0;
};

// The data directory, as a download reads it. The fonts are read by the
// first compile that needs them and kept (they never change while the
// program runs); the driver file is read at every compile. Nothing is
// written: a front end that keeps In.dat in step with the driver
// (RememberDriverPosition) does so itself.
class DataDirSources final : public CompileSources {
 public:
  explicit DataDirSources(std::string dataDir) : dataDir_(std::move(dataDir)) {}

  Result<const FontFiles*> Fonts() override;
  Result<DriverRecord> Driver(uint8_t protocolCode) override;

 private:
  std::string dataDir_;
  std::optional<FontFiles> fonts_;
};

// Fonts and a driver file already in memory: for compiling many times
// without touching the disk (benchmarks, the panel simulator's tests). The
// driver is looked up in the file's bytes with the same rules as on disk.
class MemorySources final : public CompileSources {
 public:
  MemorySources(FontFiles fonts, std::vector<uint8_t> driverFile, std::string driverPath)
      : fonts_(std::move(fonts)), driverFile_(std::move(driverFile)), driverPath_(std::move(driverPath)) {}

  // Reads the fonts and NorvaleP1.dat of the data directory once.
  static Result<MemorySources> Load(const std::string& dataDir);

  Result<const FontFiles*> Fonts() override { return &fonts_; }
  Result<DriverRecord> Driver(uint8_t protocolCode) override;

 private:
  FontFiles fonts_;
  std::vector<uint8_t> driverFile_;
  std::string driverPath_;
};

}  // namespace pv570
