// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/PortForm.h"

#include <algorithm>

#include "core/workspace/UserState.h"

namespace pv570 {
namespace {

constexpr const char* kComDevicePrefix = "/dev/ttyS";
constexpr int kComPortCount = 6;

// The COM index of /dev/ttyS0../dev/ttyS5, else -1.
int ComIndexOf(const std::string& device) {
  const std::string prefix = kComDevicePrefix;
  // The device must be exactly the prefix plus one character, so "/dev/ttyS10" is rejected by its
  // length.
  if (device.size() != prefix.size() + 1 || device.compare(0, prefix.size(), prefix) != 0) return -1;
  const char digit = device.back();
  // Only '0' to '5' pass, giving COM indices 0..5.
  if (digit < '0' || digit >= '0' + kComPortCount) return -1;
  return digit - '0';
}

}  // namespace

PortForm::PortForm(std::vector<SerialPortInfo> ports, const std::optional<std::string>& remembered,
                   uint8_t comPortIndex)
    : ports_(std::move(ports)) {
  // Returns the device's index in ports_, or -1 when it is not listed.
  auto find = [this](const std::string& device) {
    auto it = std::find_if(ports_.begin(), ports_.end(), [&](const SerialPortInfo& p) { return p.device == device; });
    return it == ports_.end() ? -1 : static_cast<int>(it - ports_.begin());
  };
  // A remembered device that is not listed is inserted at the front, so the second find returns 0.
  // The early return skips the COM fallback.
  if (remembered && !remembered->empty()) {
    if (find(*remembered) < 0) {
      SerialPortInfo extra;
      extra.device = *remembered;
      ports_.insert(ports_.begin(), extra);
    }
    Choose(find(*remembered));
    return;
  }
  // The stored byte is capped at 5, so byte 9 looks for /dev/ttyS5. If that device is absent, the
  // first port is chosen. With no ports at all, Choose(0) leaves the selection at -1 and the
  // device empty.
  const int com = find(kComDevicePrefix + std::to_string(std::min<int>(comPortIndex, kComPortCount - 1)));
  Choose(com >= 0 ? com : 0);
}

PortForm PortForm::ForWorkspace(const Workspace& ws, const std::string& sysRoot) {
  return PortForm(ListSerialPorts(sysRoot), ws.RememberedPort(), ReadUserState(ws.configDir).comPort);
}

std::vector<std::string> PortForm::Entries() const {
  std::vector<std::string> lines;
  for (const SerialPortInfo& p : ports_) lines.push_back(p.Description());
  return lines;
}

// An out-of-range index clears the choice rather than keeping the previous one.
void PortForm::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(ports_.size())) {
    selection_ = -1;
    device_.clear();
    return;
  }
  selection_ = index;
  device_ = ports_[static_cast<size_t>(index)].device;
}

// A typed path that matches a listed port selects that row. Any other path is kept as the device
// with no row selected.
void PortForm::Type(const std::string& device) {
  auto it = std::find_if(ports_.begin(), ports_.end(), [&](const SerialPortInfo& p) { return p.device == device; });
  if (it != ports_.end()) {
    Choose(static_cast<int>(it - ports_.begin()));
    return;
  }
  selection_ = -1;
  device_ = device;
}

uint8_t PortForm::ComPortIndex(uint8_t stored) const {
  const int com = ComIndexOf(device_);
  return com < 0 ? stored : static_cast<uint8_t>(com);
}

// In.dat is read and saved again even on Cancel, and the result of saving is discarded. Only OK
// with a non-empty device reaches RememberPort, whose status is returned.
Status FinishPortChoice(const Workspace& ws, const PortForm& form, bool accepted) {
  if (!ws.configDir.empty()) {
    UserState state = ReadUserState(ws.configDir);
    if (accepted) state.comPort = form.ComPortIndex(state.comPort);
    (void)SaveUserState(ws.configDir, state);
  }
  if (accepted && !form.device().empty()) return ws.RememberPort(form.device());
  return Status::Ok();
}

}  // namespace pv570
