// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/image/CompileRepairs.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/components/CBarTide.h"
#include "core/components/CRegister.h"
#include "core/project/ProjectMessages.h"

namespace pv570 {
namespace {

// Finds the screen by id, then the component by id. A componentId of 0 never matches, and the
// result is nullptr when either is absent.
const CBase* FindComponent(const Project& project, ScreenId screenId, ComponentId componentId) {
  const auto position = project.ScreenPosition(screenId);
  if (!position || componentId == 0) return nullptr;
  for (const auto& c : project.screens[*position].components) {
    if (c->id == componentId) return c.get();
  }
  return nullptr;
}

// The field a repair names; nullptr for one the component lacks.
int32_t* LimitField(CBase& component, const std::string& field) {
  // Only CRegister's inputHigh and inputLow and CBarTide's fullScale and zeroScale can be found;
  // any other name or class yields nullptr.
  if (auto* reg = dynamic_cast<CRegister*>(&component)) {
    if (field == "inputHigh") return &reg->inputHigh;
    if (field == "inputLow") return &reg->inputLow;
  }
  if (auto* graph = dynamic_cast<CBarTide*>(&component)) {
    if (field == "fullScale") return &graph->fullScale;
    if (field == "zeroScale") return &graph->zeroScale;
  }
  return nullptr;
}

// Only these two screen settings can be repaired; any other name fails the edit.
uint16_t* ScreenSetting(ProjectSettings& settings, const std::string& field) {
  if (field == "initialScreen") return &settings.initialScreen;
  if (field == "saverScreen") return &settings.saverScreen;
  return nullptr;
}

}  // namespace

Result<Edit> RepairEdit(const Project& project, const std::vector<CompileRepair>& repairs) {
  EditBatch batch;
  // A single copy of the settings gathers every settings repair and becomes one ChangeSettings
  // edit at the end.
  std::optional<ProjectSettings> settings;
  // The repairs of one component come one after the other, as the compile
  // lists them; each component becomes one replacement.
  for (size_t i = 0; i < repairs.size();) {
    const CompileRepair& r = repairs[i];
    if (r.target == CompileRepair::Target::Settings) {
      if (!settings) settings = project.settings;
      uint16_t* setting = ScreenSetting(*settings, r.field);
      // Any failure returns at once, discarding the edits built so far, so either the whole batch
      // comes back or nothing does.
      if (!setting) return Error{msg::EditTargetMissing()};
      *setting = static_cast<uint16_t>(r.newValue);
      // The for loop has no increment step, so each branch must advance i itself.
      ++i;
      continue;
    }
    const CBase* original = FindComponent(project, r.screenId, r.componentId);
    if (!original) return Error{msg::EditTargetMissing()};
    // The project's component stays untouched; the repairs are written into a clone.
    std::unique_ptr<CBase> changed = original->Clone();
    // The first pass always consumes r itself, so i advances and the outer loop cannot stall. The
    // loop stops at a settings repair or at another component.
    for (; i < repairs.size() && repairs[i].target == CompileRepair::Target::Component &&
           repairs[i].screenId == r.screenId && repairs[i].componentId == r.componentId;
         ++i) {
      int32_t* field = LimitField(*changed, repairs[i].field);
      if (!field) return Error{msg::EditTargetMissing()};
      *field = static_cast<int32_t>(repairs[i].newValue);  // unsigned limits keep their 32 bits
    }
    // The batch takes ownership of the changed clone.
    batch.edits.emplace_back(ReplaceComponent{r.screenId, std::move(changed)});
  }
  // The settings edit goes after every component replacement.
  if (settings) batch.edits.emplace_back(ChangeSettings{*settings});
  return Edit(std::move(batch));
}

}  // namespace pv570
