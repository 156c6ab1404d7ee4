// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafiles/DriverFile.h"

#include <filesystem>

#include "core/datafiles/DataFileMessages.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"

namespace pv570 {
namespace {

// Entries follow the single count byte, so entry 0 starts at 1 and entry 1 at 32789.
size_t EntryOffset(size_t index) { return 1 + kDriverEntrySize * index; }

// N from the first byte, once the file is known to hold all N entries: every
// read below stays inside the file.
Result<size_t> EntryCount(std::span<const uint8_t> file, const std::string& path) {
  // An empty file has no count byte to read.
  if (file.empty()) return Error{msg::DriverFileTooShort(path)};
  const size_t count = file[0];
  // The file needs at least 1 + 32788 * count bytes, and bytes after the last entry are ignored. A
  // count of 0 passes with the count byte alone.
  if (file.size() < EntryOffset(count)) {
    // A file of whole entries whose first byte says otherwise has a wrong
    // count, not a missing end.
    const size_t held = (file.size() - 1) / kDriverEntrySize;
    // A count byte of 3 in a file of 1 + 2 * 32788 bytes gives held 2, which is reported as a
    // mismatch. A file with nothing past its count byte has held 0 and is reported as too short.
    if ((file.size() - 1) % kDriverEntrySize == 0 && held > 0) {
      return Error{msg::DriverCountMismatch(path, count, held)};
    }
    return Error{msg::DriverFileTooShort(path)};
  }
  return count;
}

std::string FullPath(const std::string& dataDir, const std::string& fileName) {
  return (std::filesystem::path(dataDir) / fileName).string();
}

// The file's bytes, with a missing file reported as the program always has.
Result<std::vector<uint8_t>> ReadDriverFile(const std::string& path) {
  // A failed read comes back as the outer error. An absent file comes back as an empty inner
  // value, which is reported as missing.
  auto read = ReadFileIfExists(path, kLargestDataFile);
  if (!read) return Error{read.error()};
  if (!read->has_value()) return Error{msg::FileMissing(path)};
  return std::move(**read);
}

// LoadDriver and LoadHardwareDriver differ only in the file name and in the message used when the
// file is sound but no entry has the code.
Result<DriverRecord> LoadFrom(const std::string& dataDir, const std::string& fileName, uint8_t code,
                              const char* notFoundMessage) {
  const std::string path = FullPath(dataDir, fileName);
  auto file = ReadDriverFile(path);
  if (!file) return Error{file.error()};
  auto found = ParseDriver(*file, code, path);
  if (!found) return Error{found.error()};
  if (!found->has_value()) return Error{notFoundMessage};
  return std::move(**found);
}

}  // namespace

std::string HardwareDriverFileName(int hardwareVersion) {
  return "NorvaleP1" + std::to_string(hardwareVersion) + ".dat";
}

// Codes are collected in file order; a code that appears twice is kept twice.
Result<std::vector<uint8_t>> ParseDriverCodes(std::span<const uint8_t> file, const std::string& path) {
  auto count = EntryCount(file, path);
  if (!count) return Error{count.error()};
  std::vector<uint8_t> codes;
  codes.reserve(*count);
  for (size_t i = 0; i < *count; ++i) codes.push_back(file[EntryOffset(i)]);
  return codes;
}

Result<std::optional<DriverRecord>> ParseDriver(std::span<const uint8_t> file, uint8_t code,
                                                const std::string& path) {
  auto count = EntryCount(file, path);
  if (!count) return Error{count.error()};
  for (size_t i = 0; i < *count; ++i) {
    const std::span<const uint8_t> entry = file.subspan(EntryOffset(i), kDriverEntrySize);
    if (entry[0] != code) continue;
    // L is little-endian in entry bytes 2 and 3. For example, 0x10 0x27 gives L 10000, so 10128
    // bytes are taken. Only the matching entry's length is checked, and the largest accepted L is
    // 32640.
    const size_t length = static_cast<size_t>(entry[2] | entry[3] << 8) + kDriverTailSize;
    if (length > kDriverSlotSize) return Error{msg::DriverTooLong(path, static_cast<int>(i) + 1)};
    // The head (20) plus at most the slot (32768) equals the entry size, so this subspan stays
    // inside the entry that EntryCount already proved present.
    const auto bytes = entry.subspan(kDriverHeadSize, length);
    // The count comes from one byte, so i is at most 254 and fits the uint8_t position.
    return std::optional<DriverRecord>(DriverRecord{
        static_cast<uint8_t>(i), entry[1], std::vector<uint8_t>(bytes.begin(), bytes.end())});
  }
  return std::optional<DriverRecord>{};
}

Result<std::vector<uint8_t>> LoadDriverCodes(const std::string& dataDir) {
  const std::string path = FullPath(dataDir, kDriverFileName);
  auto file = ReadDriverFile(path);
  if (!file) return Error{file.error()};
  return ParseDriverCodes(*file, path);
}

Result<DriverRecord> LoadDriver(const std::string& dataDir, const std::string& fileName, uint8_t code) {
  return LoadFrom(dataDir, fileName, code, msg::kProtocolMissing);
}

Result<DriverRecord> LoadHardwareDriver(const std::string& dataDir, int hardwareVersion, uint8_t code) {
  return LoadFrom(dataDir, HardwareDriverFileName(hardwareVersion), code, msg::kHardwareUnsupported);
}

}  // namespace pv570
