// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/ProjectFile.h"

#include <cstring>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/ComponentFactory.h"
#include "core/files/AtomicFile.h"
#include "core/project/LinkDefaults.h"
#include "core/project/ProjectMessages.h"
#include "core/project/TextLimits.h"

namespace pv570 {
namespace {

// Reads and writes the binary project file: a fixed header with format marker, version and
// settings, a block of zeros, a counted list of screens each tagged with its class name, then the
// alarm list. ReadProject checks the header, builds a new Project seeded from the open one and
// reads settings in the layout the file's version selects. It fills what that version lacks from
// protocol defaults and applies the protocol so that the profile exists before screens are read.
// WriteProject writes every field in the current version's layout, and SaveProjectFile replaces
// the file atomically before marking the project with that version.
constexpr uint8_t kFirstByte = 0x08;
constexpr char kMagic[5] = {'M', 'd', 'q', 'm', 'y'};
constexpr size_t kReservedBytes = 98;
// A screen in a file: class reference, number, empty description, targets,
// reserved bytes and an empty component count.
constexpr size_t kMinScreenBytes = 2 + 2 + 1 + 4 + 20 + 2;

// False when the header holds no link type (a version-1 file may leave it out).
bool ReadSettings(ArchiveReader& ar, ProjectSettings& s, uint16_t& currentIndex, uint8_t& code) {
  const int version = s.fileVersion;
  // Versions 2 to 9 read nothing here, keep the seeded settings, index and code, and report no
  // link type.
  if (version != 1 && version < 10) return false;  // nothing more is held
  currentIndex = ar.U16();
  code = ar.U8();
  s.password = ar.U16();
  s.initialScreen = ar.U16();
  s.controlStation = ar.U8();
  s.controlRegister = ar.U16();
  s.controlArea = ar.U8();
  s.saverScreen = ar.U16();
  s.saverTime = ar.U8();
  s.statusControl = ar.U8();
  s.baudIndex = ar.U8();
  s.dataBitsIndex = ar.U8();
  if (version == 1) {
    // One byte holds either the stop bits or, with bit 7 set, a flag that
    // the link type follows.
    const uint8_t f = ar.U8();
    // A byte of 0x81 means a link type follows and stop bits become index 1; a byte of 0x02 means
    // stop-bits index 2 and no link type.
    const bool hasLinkType = (f & 0x80) != 0;
    s.stopBitsIndex = hasLinkType ? 1 : f;
    s.parityIndex = ar.U8();
    s.plcStation = ar.U8();
    s.statusStride = ar.U8();
    s.saverAction = ar.U8();
    if (hasLinkType) s.linkType = ar.U8();
    return hasLinkType;
  }
  s.stopBitsIndex = ar.U8();
  s.parityIndex = ar.U8();
  s.plcStation = ar.U8();
  s.statusStride = ar.U8();
  s.saverAction = ar.U8();
  s.linkType = ar.U8();
  // Versions 10 and 11 carry no timeout; ReadProject gives them the protocol's default.
  if (version >= 12) s.timeout = ar.U16();
  return true;
}

void WriteSettings(ArchiveWriter& ar, const Project& p) {
  const ProjectSettings& s = p.settings;
  // The fields come to 33 bytes; the reserved block of 98 zeros brings the header to
  // kProjectHeaderSize, 131.
  ar.U8(kFirstByte);
  for (char c : kMagic) ar.U8(static_cast<uint8_t>(c));
  ar.U8(kProjectFormatVersion);
  ar.U8(s.compatFlag);
  ar.U16(p.currentIndex);
  ar.U8(p.protocolCode());
  ar.U16(s.password);
  ar.U16(s.initialScreen);
  ar.U8(s.controlStation);
  ar.U16(s.controlRegister);
  ar.U8(s.controlArea);
  ar.U16(s.saverScreen);
  ar.U8(s.saverTime);
  ar.U8(s.statusControl);
  ar.U8(s.baudIndex);
  ar.U8(s.dataBitsIndex);
  ar.U8(s.stopBitsIndex);
  ar.U8(s.parityIndex);
  ar.U8(s.plcStation);
  ar.U8(s.statusStride);
  ar.U8(s.saverAction);
  ar.U8(s.linkType);
  ar.U16(s.timeout);
  ar.Zeros(kReservedBytes);
}

}  // namespace

bool HasProjectMagic(std::span<const uint8_t> bytes) {
  // Only the first byte and the five marker bytes are tested; the version is not.
  return bytes.size() >= 6 && bytes[0] == kFirstByte && std::memcmp(bytes.data() + 1, kMagic, sizeof kMagic) == 0;
}

Status CheckProjectHeader(std::span<const uint8_t> bytes) {
  if (!HasProjectMagic(bytes)) return Error{msg::kNotProjectFile.str()};
  if (bytes.size() < 8) return Error{msg::kNotProjectFile.str()};
  // Only byte 7, the compatibility byte, has to be 1; byte 6, the version, is not checked here.
  if (bytes[7] != 1) return Error{msg::kVersionMismatch.str()};
  return {};
}

Status CheckProjectFile(const std::string& path) {
  auto bytes = ReadWholeFile(path, kLargestProjectFile);
  if (!bytes) return Error{bytes.error()};
  return CheckProjectHeader(*bytes);
}

Result<Project> ReadProject(std::span<const uint8_t> bytes, const Project& current) {
  if (Status header = CheckProjectHeader(bytes); !header) return Error{header.error()};
  // A fresh project is filled and returned, so the open one is untouched whatever happens.
  Project p;
  p.settings = current.settings;
  uint8_t code = current.protocolCode();
  p.currentIndex = current.currentIndex;
  p.open = true;
  try {
    ArchiveReader ar(bytes, ProjectClassRegistry());
    // Skips the first byte and marker, which were checked above.
    ar.Skip(6);
    p.settings.fileVersion = ar.U8();
    p.settings.compatFlag = ar.U8();
    const bool linkTypeRead = ReadSettings(ar, p.settings, p.currentIndex, code);
    // A header without the timeout or the link type takes its protocol's,
    // so that the file reads the same whatever project was open before.
    const int version = p.settings.fileVersion;
    // Version 1 and versions 10 and 11 take the timeout of the protocol read from the file;
    // versions 2 to 9 keep the seeded timeout.
    if (version == 1 || (version >= 10 && version < 12)) p.settings.timeout = DefaultLinkTimeout(code);
    if (!linkTypeRead) p.settings.linkType = DefaultLinkType(code);
    // The profile must exist before the screens are read, since each screen is serialized with it.
    p.ApplyProtocolCode(code);
    ar.fileVersion = p.settings.fileVersion;
    ar.Skip(kReservedBytes);

    const size_t count = ar.Count(kMinScreenBytes);
    p.screens.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      const size_t at = ar.position();
      auto className = ar.ObjectTag();
      // Any entry not tagged as a screen stops the read, with its byte offset in the message.
      if (!className || *className != "CMainView") {
        throw ArchiveError("object at offset " + std::to_string(at) + " in the screen list is not a screen");
      }
      CMainView screen;
      screen.Serialize(ar, p.profile());
      p.screens.push_back(std::move(screen));
    }
    // Bytes after the alarm list are ignored, as they always have been.
    p.alarms.Serialize(ar);
  } catch (const ArchiveError& e) {
    // Every archive error becomes one damaged-file message, and the partly read project is
    // dropped.
    return Error{msg::DamagedProjectFile(e.what())};
  }
  // Text limits are checked only once the whole file has been parsed.
  if (Status texts = CheckProjectTexts(p); !texts) return Error{texts.error()};
  return p;
}

std::vector<uint8_t> WriteProject(const Project& project) {
  ArchiveWriter ar;
  WriteSettings(ar, project);
  // Screens are written in list order, so an out-of-order list is saved as it stands.
  ar.Count(project.screens.size());
  for (const auto& screen : project.screens) {
    ar.ObjectTag("CMainView");
    screen.Serialize(ar);
  }
  project.alarms.Serialize(ar);
  return ar.Take();
}

Result<Project> LoadProjectFile(const std::string& path, const Project& current) {
  auto bytes = ReadWholeFile(path, kLargestProjectFile);
  if (!bytes) return Error{bytes.error()};
  auto project = ReadProject(*bytes, current);
  // Errors from parsing are prefixed with the path; a failed read is passed on as it is.
  if (!project) return Error{path + ": " + project.error()};
  return project;
}

Status SaveProjectFile(const std::string& path, Project& project) {
  auto bytes = WriteProject(project);
  if (Status st = WriteFileAtomically(path, bytes); !st) return st;
  // fileVersion changes only after the write succeeds.
  project.settings.fileVersion = kProjectFormatVersion;
  return {};
}

}  // namespace pv570
