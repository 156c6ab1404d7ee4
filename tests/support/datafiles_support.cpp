// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/datafiles_support.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pv570::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "pv570-data-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX inside the buffer itself, so `pattern` then holds the
  // created folder's path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken write permission away; give it back before removing.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  // The error_code overloads keep the destructor from throwing; a failure to remove is ignored.
  fs::remove_all(path_, ec);
}

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted before tests compare them.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a file that failed to open also ends up here.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // istreambuf_iterator copies every byte unchanged, whitespace included.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint8_t FillByte(size_t entry, size_t offsetInEntry) {
  // Entry 1 at offset 2 gives 37 + 14 + 1 = 52; larger values wrap modulo 256.
  return static_cast<uint8_t>((entry * 37 + offsetInEntry * 7 + 1) & 0xFF);
}

std::vector<uint8_t> DriverFileBytes(const std::vector<std::vector<uint8_t>>& heads) {
  constexpr size_t kEntry = 32788;
  // Each head adds one full entry: two heads give 1 + 2 * 32788 = 65577 bytes.
  std::vector<uint8_t> file(1 + kEntry * heads.size());
  file[0] = static_cast<uint8_t>(heads.size());
  for (size_t i = 0; i < heads.size(); ++i) {
    const size_t start = 1 + kEntry * i;
    // Head bytes past the entry size are never copied.
    for (size_t k = 0; k < kEntry; ++k) file[start + k] = k < heads[i].size() ? heads[i][k] : FillByte(i, k);
  }
  return file;
}

}  // namespace pv570::test
