// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The protocol driver files: NorvaleP1.dat for the standard panel hardware
// and NorvaleP1<v>.dat for hardware version v (2 or 4), all in the data
// directory and only read. Layout:
//
//   offset 0                 N, the number of entries
//   offset 1 + 32788 * i     entry i, for i = 0 .. N - 1:
//     +0   protocol code
//     +1   driver version
//     +2   L, u16 little-endian
//     +4   16 bytes the program does not read
//     +20  L + 128 driver bytes, sent to the panel unchanged, in a slot of
//          32768 bytes
//
// The list of protocols the editor offers is the sequence of entry codes of
// NorvaleP1.dat. A file shorter than its N entries (a file of whole entries
// that are fewer than N is told apart: its count is wrong), or an entry
// whose L + 128 does not fit its slot, is reported as damaged; nothing is
// read past the end of the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Result.h"

namespace pv570 {

inline constexpr size_t kDriverEntrySize = 32788;
inline constexpr size_t kDriverHeadSize = 20;
inline constexpr size_t kDriverSlotSize = kDriverEntrySize - kDriverHeadSize;  // 32768
inline constexpr size_t kDriverTailSize = 128;  // sent after the L bytes

inline constexpr const char* kDriverFileName = "NorvaleP1.dat";
// "NorvaleP1<v>.dat", the drivers for panel hardware version v.
std::string HardwareDriverFileName(int hardwareVersion);

// One driver as the download sends it.
struct DriverRecord {
  uint8_t position = 0;  // index of the entry in its file
  uint8_t version = 0;   // goes to byte 13 of the image header
  std::vector<uint8_t> bytes;  // L + 128 bytes
};

// Readers of a driver file's bytes held in memory; `path` only names the
// file in messages.
// The entry codes in file order.
Result<std::vector<uint8_t>> ParseDriverCodes(std::span<const uint8_t> file, const std::string& path);
// The first entry with the code; nullopt when no entry has it.
Result<std::optional<DriverRecord>> ParseDriver(std::span<const uint8_t> file, uint8_t code,
                                                const std::string& path);

// The entry codes of NorvaleP1.dat in the data directory, in file order.
// Fails with "文件<full path>不存在!" or a damaged-file message.
Result<std::vector<uint8_t>> LoadDriverCodes(const std::string& dataDir);

// The first entry of the protocol in dataDir/fileName. Fails with
// "文件<full path>不存在!", "此协议不存在!", or a damaged-file message.
Result<DriverRecord> LoadDriver(const std::string& dataDir, const std::string& fileName, uint8_t code);

// As LoadDriver on the file of hardware version v; a protocol the file lacks
// gives "该硬件版本不支持此协议!". In.dat is not touched: its position counts
// entries of NorvaleP1.dat, not of this file.
Result<DriverRecord> LoadHardwareDriver(const std::string& dataDir, int hardwareVersion, uint8_t code);

}  // namespace pv570
