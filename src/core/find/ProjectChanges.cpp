// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/ProjectChanges.h"

namespace pv570 {

// Built on the first call from the project's screens; the pointers point into project_.screens, so
// they hold only while that list is unchanged.
const CMainView* ProjectChanges::ScreenOf(ScreenId screen) const {
  if (screenIndex_.empty()) {
    for (const CMainView& s : project_.screens) screenIndex_.emplace(s.id, &s);
  }
  const auto it = screenIndex_.find(screen);
  return it == screenIndex_.end() ? nullptr : it->second;
}

// The first call for a key clones the project's component and records the key, so TakeBatch emits
// components in the order first touched; later calls return that same copy, and an unknown one
// records nothing.
CBase* ProjectChanges::Component(ScreenId screen, ComponentId component) {
  const auto key = std::make_pair(screen, component);
  if (const auto it = components_.find(key); it != components_.end()) return it->second.get();
  const CMainView* s = ScreenOf(screen);
  const CBase* original = s ? s->Find(component) : nullptr;
  if (!original) return nullptr;
  componentOrder_.push_back(key);
  return (components_[key] = original->Clone()).get();
}

// Keyed by the component's own id; a key already present keeps its first place in the order.
void ProjectChanges::PutComponent(ScreenId screen, std::unique_ptr<CBase> component) {
  const auto key = std::make_pair(screen, component->id);
  if (!components_.contains(key)) componentOrder_.push_back(key);
  components_[key] = std::move(component);
}

ScreenFields* ProjectChanges::Screen(ScreenId screen) {
  if (const auto it = screens_.find(screen); it != screens_.end()) return &it->second;
  const CMainView* s = ScreenOf(screen);
  if (!s) return nullptr;
  screenOrder_.push_back(screen);
  return &(screens_[screen] = ScreenFields{s->description, s->upScreen, s->downScreen});
}

CAlarmList& ProjectChanges::Alarms() {
  if (!alarms_) alarms_ = project_.alarms;
  return *alarms_;
}

ProjectSettings& ProjectChanges::Settings() {
  if (!settings_) settings_ = project_.settings;
  return *settings_;
}

// Screens first, then components, the alarm list and the settings; each copy is moved out and
// every store cleared, so a later call starts again from the project.
EditBatch ProjectChanges::TakeBatch() {
  EditBatch batch;
  auto keep = [&](Edit edit) {
    if (!ChangesNothing(project_, edit)) batch.edits.push_back(std::move(edit));
  };
  for (ScreenId id : screenOrder_) keep(ChangeScreenFields{id, std::move(screens_[id])});
  for (const auto& key : componentOrder_) keep(ReplaceComponent{key.first, std::move(components_[key])});
  if (alarms_) keep(ReplaceAlarmList{std::move(*alarms_)});
  if (settings_) keep(ChangeSettings{std::move(*settings_)});
  components_.clear();
  componentOrder_.clear();
  screens_.clear();
  screenOrder_.clear();
  alarms_.reset();
  settings_.reset();
  return batch;
}

}  // namespace pv570
