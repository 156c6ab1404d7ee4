// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the data-file tests: a scratch folder and raw file access, so
// the tests read and write bytes without the code under test.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace pv570::test {

// A fresh folder from mkdtemp, removed with its content at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Names in the folder, sorted; shows leftovers such as temporary files.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);

// A driver file laid out by hand: N = heads.size(); entry i starts at
// 1 + 32788 * i with the given head bytes (code, version, L low, L high, ...),
// and every other byte of entry i is FillByte(i, offset in entry), so a test
// can tell which bytes were copied.
std::vector<uint8_t> DriverFileBytes(const std::vector<std::vector<uint8_t>>& heads);
uint8_t FillByte(size_t entry, size_t offsetInEntry);

}  // namespace pv570::test
