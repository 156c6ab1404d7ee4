// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PLC selection: which protocol the panel talks to the PLC with, and the
// serial parameters of that link. The form holds the working values while
// the dialog is open and answers what each control shows; every change is
// applied at once (a protocol chosen in the list brings its defaults, a
// typed station is brought into range). Nothing reaches the project until
// Confirm(), whose choice becomes one edit; cancelling leaves the project as
// it was, protocol included.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/forms/FieldState.h"
#include "core/datafiles/DriverFile.h"
#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"
#include "core/project/ProjectSettings.h"
#include "core/workspace/DriverSelection.h"

namespace pv570 {

// What OK produces: the protocol and the settings it leaves.
struct PlcChoice {
  uint8_t code = 0;
  uint8_t position = 0;  // of the protocol in the driver list (In.dat byte 0)
  ProjectSettings settings;

  // False when the project already has this protocol and these settings.
  bool Changes(const Project& project) const;
  // The edit that selects the protocol with its settings (the profile is
  // rebuilt as part of it).
  Edit ToEdit() const;
};

class PlcForm {
 public:
  // `available`: the protocol codes of the driver list, in file order.
  // `position` is clamped to the list; `settings` gives the working values.
  PlcForm(std::vector<uint8_t> available, uint8_t position, const ProjectSettings& settings);
  // The form for a project: the list starts at the project's protocol when
  // the driver list has it, else at the position In.dat remembers.
  static PlcForm ForProject(const Project& project, const DriverList& drivers);

  // The protocol list: display names in driver-file order. The list is
  // hidden when empty, and nothing can be confirmed then.
  std::vector<std::string> ProtocolEntries() const;
  bool protocolListShown() const { return !available_.empty(); }
  // Position in the list; -1 when the list is empty.
  int position() const { return available_.empty() ? -1 : position_; }
  uint8_t code() const { return available_.empty() ? 0 : available_[position_]; }

  // The other lists, for the protocol now chosen.
  std::span<const std::string_view> BaudEntries() const;
  std::span<const std::string_view> DataBitsEntries() const;
  std::span<const std::string_view> StopBitsEntries() const;
  std::span<const std::string_view> ParityEntries() const;
  std::span<const std::string_view> LinkTypeEntries() const;

  // What the controls show: the lists with their choice (a list without
  // entries is hidden), the station and the timeout as typed (0 .. 65535;
  // the form corrects a station), each shown where the protocol has it.
  ChoiceField Protocol() const;  // "PLC厂家及类型:"
  ChoiceField Baud() const;      // "波特率"
  ChoiceField DataBits() const;  // "数据位"
  ChoiceField StopBits() const;  // "停止位"
  ChoiceField Parity() const;    // "校验位"
  ChoiceField LinkType() const;  // "选项"
  NumField Station() const;      // "局号:"
  NumField Timeout() const;      // "超时:"

  // Working values: baudIndex, dataBitsIndex, stopBitsIndex, parityIndex,
  // linkType (each within its list), plcStation, timeout.
  const ProjectSettings& working() const { return working_; }
  // The station field is shown for protocols 14, 21 and 31, the timeout
  // field for 2, 3 and 34.
  bool stationShown() const;
  bool timeoutShown() const;

  // A new protocol in the list: the link values take its defaults.
  void ChoosePosition(int position);
  void ChooseBaud(int index);
  void ChooseDataBits(int index);
  void ChooseStopBits(int index);
  void ChooseParity(int index);
  void ChooseLinkType(int index);
  // A typed station: at most 255; protocol 21 takes 1..247 only.
  void SetStation(int64_t typed);
  void SetTimeout(uint16_t timeout) { working_.timeout = timeout; }

  // OK: the protocol with the link values (the timeout only where the
  // protocol has the field; other settings as they were). Fails with
  // "文件NorvaleP1.dat出错!!!" when there is no protocol to choose.
  Result<PlcChoice> Confirm() const;
  // Cancel: the working values are those the form was opened with.
  void Cancel();

 private:
  void ClampSelections();

  std::vector<uint8_t> available_;
  int position_ = 0;
  ProjectSettings original_;
  int originalPosition_ = 0;
  ProjectSettings working_;
};

// The driver of the chosen protocol from NorvaleP1.dat, as OK loads it
// before it closes ("打开文件...时出错!", "此协议不存在!" on failure).
Result<DriverRecord> LoadChosenDriver(const std::string& dataDir, const PlcChoice& choice);

// Status bar text after a protocol was chosen: its name, "." and the driver
// version.
std::string ProtocolStatusText(uint8_t code, uint8_t driverVersion);

}  // namespace pv570
