#include "core/image/ImageHeader.h"

#include "core/Messages.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {
namespace {

void Put16(ImageHeaderBytes& h, size_t offset, uint16_t value) {
  h[offset] = static_cast<uint8_t>(value >> 8);
  h[offset + 1] = static_cast<uint8_t>(value);
}

// Changes `setting` to the first screen's number (1 without screens) when
// no screen has it; true when it changed.
bool CorrectScreenSetting(const Project& project, uint16_t& setting) {
  if (project.FindScreen(setting) >= 0) return false;
  const uint16_t first = project.screens.empty() ? uint16_t{1} : project.screens.front().number;
  if (first == setting) return false;
  setting = first;
  return true;
}

}  // namespace

Result<ImageHeaderResult> BuildImageHeader(Project& project, const ImageHeaderInputs& in) {
  ProjectSettings& s = project.settings;
  if (s.password > 9999) return Error{msg::PasswordOutOfRange(s.password)};
  if (s.saverTime >= kSaverDelayMinutes.size()) return Error{msg::SaverTimeOutOfRange(s.saverTime)};

  ImageHeaderResult result;
  result.initialScreenCorrected = CorrectScreenSetting(project, s.initialScreen);
  const bool saverShowsScreen = s.saverAction == 1;
  if (saverShowsScreen) result.saverScreenCorrected = CorrectScreenSetting(project, s.saverScreen);

  namespace at = image_header;
  ImageHeaderBytes& h = result.bytes;
  h[at::kMark] = kImageCompiledMark[0];
  h[at::kMark + 1] = kImageCompiledMark[1];
  Put16(h, at::kScreenTable, in.screenTableAddress);
  Put16(h, at::kAlarmList, in.alarmListAddress);
  Put16(h, at::kDataStart, kImageDataAddress);
  Put16(h, at::kAsciiGlyphs, in.asciiGlyphAddress);
  h[at::kPlcStation] = s.plcStation;
  h[at::kProtocol] = project.protocolCode;
  h[at::kDriverVersion] = in.driverVersion;
  h[at::kFileVersion] = s.fileVersion;
  Put16(h, at::kScreenCount, static_cast<uint16_t>(project.screens.size()));
  Put16(h, at::kInitialScreen, s.initialScreen);
  Put16(h, at::kSaverScreen, saverShowsScreen ? s.saverScreen : uint16_t{0});
  h[at::kSaverMinutes] = kSaverDelayMinutes[s.saverTime];
  h[at::kControlStation] = s.controlStation;
  h[at::kControlType] = AreaTypeCode(project.profile, s.controlArea, AreaList::Register);
  Put16(h, at::kControlRegister, s.controlRegister);
  h[at::kStatusStride] = s.statusStride;
  h[at::kStatusControl] = s.statusControl;
  h[at::kBaudCode] = static_cast<uint8_t>(s.baudIndex + project.profile.baudCodeOffset);
  h[at::kDataBits] = static_cast<uint8_t>(s.dataBitsIndex + 7);
  h[at::kStopBits] = static_cast<uint8_t>(s.stopBitsIndex + 1);
  h[at::kParity] = s.parityIndex;
  h[at::kAlarmFlag] = in.alarmListPresent ? 1 : 0;
  h[at::kPasswordFlag] = in.passwordUsed ? 1 : 0;
  const auto bcd = PasswordBcd(s.password);
  h[at::kPassword] = bcd[0];
  h[at::kPassword + 1] = bcd[1];
  h[at::kLinkType] = s.linkType;
  Put16(h, at::kTimeout, s.timeout);
  return result;
}

}  // namespace pv570
