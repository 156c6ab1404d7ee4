// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/image/ImageHeader.h"

#include <optional>
#include <string>

#include "core/image/CompileMessages.h"
#include "core/project/LinkDefaults.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {
namespace {

// Writes high byte first: 0x8030 puts 0x80 at offset and 0x30 at offset + 1.
void Put16(ImageHeaderBytes& h, size_t offset, uint16_t value) {
  h[offset] = static_cast<uint8_t>(value >> 8);
  h[offset + 1] = static_cast<uint8_t>(value);
}

// The screen number sent for a setting: the setting when a screen has it,
// anywhere in the list (a file may hold its screens out of order), else the
// first screen's number (1 without screens).
uint16_t ScreenSent(const Project& project, uint16_t setting) {
  if (project.FindScreenAnywhere(setting)) return setting;
  // The first screen in list order, which need not be the lowest number.
  return project.screens.empty() ? uint16_t{1} : project.screens.front().number;
}

// A settings index the panel would read as another choice, or as none.
std::optional<std::string> IndexOutsideList(const char* field, uint8_t index, size_t listSize) {
  // An index equal to the list size is already outside: with 5 choices, indexes 0..4 pass and 5 is
  // refused.
  if (index < listSize) return std::nullopt;
  return msg::SettingIndexOutOfRange(field, index, listSize);
}

std::optional<std::string> CheckLinkIndexes(const Project& project) {
  const ProjectSettings& s = project.settings;
  // All five checks run before the loop, but only the first failure in this order (baud, data
  // bits, stop bits, parity, link type) is returned. The baud list depends on the protocol.
  for (auto problem : {IndexOutsideList("baudIndex", s.baudIndex, BaudRates(project.protocolCode()).size()),
                       IndexOutsideList("dataBitsIndex", s.dataBitsIndex, DataBitsOptions().size()),
                       IndexOutsideList("stopBitsIndex", s.stopBitsIndex, StopBitsOptions().size()),
                       IndexOutsideList("parityIndex", s.parityIndex, ParityOptions().size()),
                       IndexOutsideList("linkType", s.linkType, LinkTypeOptions().size())}) {
    if (problem) return problem;
  }
  return std::nullopt;
}

}  // namespace

// Every refusal comes before anything is written, so an error never returns a partly built header.
Result<ImageHeaderResult> BuildImageHeader(const Project& project, const ImageHeaderInputs& in) {
  const ProjectSettings& s = project.settings;
  // PasswordBcd keeps only four digits, so 12345 would be sent as 2345 without this check.
  if (s.password > 9999) return Error{msg::PasswordOutOfRange(s.password)};
  // kSaverDelayMinutes has 11 entries; this check keeps the later lookup inside the array.
  if (s.saverTime >= kSaverDelayMinutes.size()) return Error{msg::SaverTimeOutOfRange(s.saverTime)};
  if (auto problem = CheckLinkIndexes(project)) return Error{*problem};

  ImageHeaderResult result;
  // Any saverAction other than 1 sends saver screen 0 and never counts as a correction.
  const bool saverShowsScreen = s.saverAction == 1;
  result.initialScreen = ScreenSent(project, s.initialScreen);
  result.initialScreenCorrected = result.initialScreen != s.initialScreen;
  result.saverScreen = saverShowsScreen ? ScreenSent(project, s.saverScreen) : uint16_t{0};
  result.saverScreenCorrected = saverShowsScreen && result.saverScreen != s.saverScreen;

  namespace at = image_header;
  // The bytes start value-initialised, so every offset not written below stays 0.
  ImageHeaderBytes& h = result.bytes;
  h[at::kMark] = kImageCompiledMark[0];
  h[at::kMark + 1] = kImageCompiledMark[1];
  Put16(h, at::kScreenTable, in.screenTableAddress);
  Put16(h, at::kAlarmList, in.alarmListAddress);
  Put16(h, at::kDataStart, kImageDataAddress);
  Put16(h, at::kAsciiGlyphs, in.asciiGlyphAddress);
  h[at::kPlcStation] = s.plcStation;
  h[at::kProtocol] = project.protocolCode();
  h[at::kDriverVersion] = in.driverVersion;
  h[at::kFileVersion] = s.fileVersion;
  Put16(h, at::kScreenCount, static_cast<uint16_t>(project.screens.size()));
  Put16(h, at::kInitialScreen, result.initialScreen);
  Put16(h, at::kSaverScreen, result.saverScreen);
  // The index, not the minutes, is stored in the settings: index 4 sends 5 minutes.
  h[at::kSaverMinutes] = kSaverDelayMinutes[s.saverTime];
  h[at::kControlStation] = s.controlStation;
  h[at::kControlType] = AreaTypeCode(project.profile(), s.controlArea, AreaList::Register);
  Put16(h, at::kControlRegister, s.controlRegister);
  h[at::kStatusStride] = s.statusStride;
  h[at::kStatusControl] = s.statusControl;
  // The baud code is the list index plus the profile's offset.
  h[at::kBaudCode] = static_cast<uint8_t>(s.baudIndex + project.profile().baudCodeOffset);
  // Index 0 is sent as 7 and index 1 as 8.
  h[at::kDataBits] = static_cast<uint8_t>(s.dataBitsIndex + 7);
  h[at::kStopBits] = static_cast<uint8_t>(s.stopBitsIndex + 1);
  h[at::kParity] = s.parityIndex;
  h[at::kAlarmFlag] = in.alarmListPresent ? 1 : 0;
  h[at::kPasswordFlag] = in.passwordUsed ? 1 : 0;
  // 1234 becomes 0x12 0x34.
  const auto bcd = PasswordBcd(s.password);
  h[at::kPassword] = bcd[0];
  h[at::kPassword + 1] = bcd[1];
  h[at::kLinkType] = s.linkType;
  Put16(h, at::kTimeout, s.timeout);
  return result;
}

}  // namespace pv570
