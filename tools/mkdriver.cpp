// SPDX-License-Identifier: GPL-3.0-or-later
// Writes placeholder protocol driver files into the folder given as the only
// argument: NorvaleP1.dat (driver version 1), NorvaleP12.dat (version 2) and
// NorvaleP14.dat (version 4; each hardware file's version is its hardware
// version, so a status bar or a panel log shows at once which file a driver
// came from). Each file holds one entry for every protocol code 1 to 44
// except 41, the code with no name in the protocol table.
//
// The vendor's drivers cannot be shipped with the sources. These files let
// the editor, the command line and the panel simulator run end to end; a
// real panel needs the vendor's files in their place. The driver bytes say
// so in plain ASCII, so a placeholder is recognised in any hex dump or
// capture of the link.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/datafiles/DriverFile.h"
#include "core/files/AtomicFile.h"

namespace {

using pv570::kDriverEntrySize;
using pv570::kDriverHeadSize;
using pv570::kDriverTailSize;

constexpr int kFirstCode = 1;
constexpr int kLastCode = 44;
constexpr int kUnusedCode = 41;

// Lengths vary with the code so that a reader using the wrong entry's
// length, or a fixed one, sends a visibly wrong byte count.
size_t BodyLength(int code) { return 256 + static_cast<size_t>(code); }

// Fills `out` with the text repeated, cut at the end.
void FillWithText(uint8_t* out, size_t size, const std::string& text) {
  for (size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>(text[i % text.size()]);
}

void AppendEntry(std::vector<uint8_t>& file, int code, int version) {
  const size_t start = file.size();
  file.resize(start + kDriverEntrySize, 0);  // unused slot space stays zero
  uint8_t* entry = file.data() + start;
  const size_t length = BodyLength(code);
  entry[0] = static_cast<uint8_t>(code);
  entry[1] = static_cast<uint8_t>(version);
  entry[2] = static_cast<uint8_t>(length & 0xFF);
  entry[3] = static_cast<uint8_t>(length >> 8);

  const std::string label = "protocol " + std::to_string(code) + " version " + std::to_string(version);
  FillWithText(entry + kDriverHeadSize, length, "PV570 PLACEHOLDER DRIVER " + label + "\n");
  // The tail holds one line and zeros, so where the L bytes end is plain to see.
  const std::string tail = "PV570 PLACEHOLDER DRIVER TAIL " + label + "\n";
  FillWithText(entry + kDriverHeadSize + length, tail.size(), tail);
  static_assert(kDriverTailSize >= 64, "the tail line must fit");
}

std::vector<uint8_t> BuildDriverFile(int version) {
  std::vector<uint8_t> file{0};
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    if (code == kUnusedCode) continue;
    AppendEntry(file, code, version);
    ++file[0];
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkdriver OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  struct Output {
    std::string name;
    int version;
  };
  const Output outputs[] = {
      {pv570::kDriverFileName, 1},
      {pv570::HardwareDriverFileName(2), 2},
      {pv570::HardwareDriverFileName(4), 4},
  };
  for (const Output& out : outputs) {
    const std::string path = (folder / out.name).string();
    if (pv570::Status st = pv570::WriteFileAtomically(path, BuildDriverFile(out.version)); !st) {
      std::fprintf(stderr, "mkdriver: %s\n", st.error().c_str());
      return 1;
    }
  }
  return 0;
}
