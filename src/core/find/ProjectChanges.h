// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collects the changes of a replace or a table import on working copies of
// what they touch (components, screen fields, the alarm list, the settings)
// and makes them one edit, so that the whole change is one undo step. A
// component changed in several fields becomes one replacement. The project's
// screens and components must have their identities (Project::AssignIds),
// as every project an editor holds has; so must the project of every find,
// replace and table call, whose hits name them.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

class ProjectChanges {
 public:
  explicit ProjectChanges(const Project& project) : project_(project) {}

  const Project& project() const { return project_; }

  // The working copy of the component, copied on first use; nullptr when the
  // project holds no such component on that screen.
  CBase* Component(ScreenId screen, ComponentId component);
  // Replaces the working copy (a form's changed copy of it).
  void PutComponent(ScreenId screen, std::unique_ptr<CBase> component);
  // The working fields of the screen; nullptr when the project holds none.
  ScreenFields* Screen(ScreenId screen);
  CAlarmList& Alarms();
  ProjectSettings& Settings();

  // One EditBatch: a step per component, screen, alarm list and settings
  // touched, leaving out the copies that ended up as the project holds them.
  // Empty when nothing changes.
  EditBatch TakeBatch();

 private:
  const CMainView* ScreenOf(ScreenId screen) const;

  const Project& project_;
  std::map<std::pair<ScreenId, ComponentId>, std::unique_ptr<CBase>> components_;
  std::vector<std::pair<ScreenId, ComponentId>> componentOrder_;
  std::map<ScreenId, ScreenFields> screens_;
  std::vector<ScreenId> screenOrder_;
  std::optional<CAlarmList> alarms_;
  std::optional<ProjectSettings> settings_;
  // Screens by id, built on first use: a large replace looks up the same few
  // thousand screens many times.
  mutable std::map<ScreenId, const CMainView*> screenIndex_;
};

}  // namespace pv570
