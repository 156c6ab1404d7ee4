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
// NorvaleP1.dat. A file shorter than its N entries, or an entry whose L + 128
// does not fit its slot, is reported as damaged; nothing is read past the
// end of the file.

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

// What the editor learns at start-up from In.dat and NorvaleP1.dat.
struct DriverList {
  std::vector<uint8_t> available;  // protocol codes, file order
  uint8_t selectedPosition = 0;    // from In.dat, clamped to the last entry
  uint8_t comPort = 1;             // from In.dat
  uint8_t currentCode = 0;         // code at the selected position; 0: none
  // Why the list is empty, when the driver file is missing or damaged (to be
  // shown); the In.dat values above are valid either way. With an empty list
  // the position stays as In.dat has it, so a driver file that is missing
  // for one run does not lose the user's choice.
  Status status;
};

// Reads In.dat from the configuration directory (created when missing) and
// the codes of NorvaleP1.dat from the data directory. A missing driver file
// gives "文件<full path>不存在!".
DriverList LoadDriverList(const std::string& dataDir, const std::string& configDir);

// The first entry of the protocol in dataDir/fileName. Fails with
// "文件<full path>不存在!", "此协议不存在!", or a damaged-file message.
Result<DriverRecord> LoadDriver(const std::string& dataDir, const std::string& fileName, uint8_t code);

// As LoadDriver on the file of hardware version v; a protocol the file lacks
// gives "该硬件版本不支持此协议!". In.dat is not touched: its position counts
// entries of NorvaleP1.dat, not of this file.
Result<DriverRecord> LoadHardwareDriver(const std::string& dataDir, int hardwareVersion, uint8_t code);

// LoadDriver on NorvaleP1.dat; when it succeeds, the entry's position is
// written to byte 0 of In.dat (byte 1 kept). A failure to write In.dat does
// not fail the load: the state file is a convenience.
Result<DriverRecord> LoadDriverAndSavePosition(const std::string& dataDir, const std::string& configDir,
                                               uint8_t code);

}  // namespace pv570
