// Placeholder bodies: the decoder and the drawing come next.
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

int64_t PlcValues::Get(const PlcPoint& point) const {
  auto it = values_.find(point);
  return it == values_.end() ? 0 : it->second;
}
void PlcValues::Set(const PlcPoint& point, int64_t value) { values_[point] = value; }
Result<PlcValues> PlcValues::FromJson(const std::string&) { return PlcValues{}; }
std::string PlcValues::ToJson() const { return "{\"values\": []}\n"; }

Result<VirtualPanel> VirtualPanel::Load(std::vector<uint8_t> image) {
  VirtualPanel panel;
  panel.image_ = std::move(image);
  panel.screen_ = 1;
  return panel;
}
std::vector<int> VirtualPanel::screens() const { return {1}; }
int VirtualPanel::screen() const { return alarmList_ ? 0 : screen_; }
bool VirtualPanel::showingAlarmList() const { return alarmList_; }
void VirtualPanel::ShowScreen(int number) { screen_ = number; alarmList_ = false; }
void VirtualPanel::Press(PanelKey key, PlcValues&) { alarmList_ = key == PanelKey::Alarm; }
std::vector<PlcPoint> VirtualPanel::points() const { return {}; }
DotImage VirtualPanel::Draw(const PlcValues&) const { return DotImage(192, 64); }

}  // namespace pv570
