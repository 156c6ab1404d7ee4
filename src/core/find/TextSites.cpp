// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/TextSites.h"

#include <type_traits>
#include <utility>

#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/ComponentMessages.h"
#include "core/forms/DynamicTextForm.h"
#include "core/project/TextLimits.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

// Field names are compared by their characters, not by pointer, so a name read back from elsewhere
// still matches.
bool Is(const std::string& name, const char* fieldName) { return name == fieldName; }

}  // namespace

// Any name not listed here, the description included, gets the description's limit.
size_t TextByteLimit(const std::string& fieldName) {
  if (Is(fieldName, field::kText)) return CChars::kMaxTextBytes;
  if (Is(fieldName, field::kRows)) return DynamicTextForm::kMaxTextBytes;
  if (Is(fieldName, field::kAlarmText)) return CAlarmList::kMaxTextBytes;
  return kMaxDescriptionBytes;
}

void ForEachText(const Project& project, const std::function<void(const TextSite&)>& visit) {
  for (const CMainView& screen : project.screens) {
    // One site is refilled for each text of the screen. componentId stays 0 for the description
    // because it is set only inside the component loop.
    TextSite site;
    site.screenNumber = screen.number;
    site.screenId = screen.id;
    site.field = field::kDescription;
    site.gbk = &screen.description;
    visit(site);
    for (size_t i = 0; i < screen.components.size(); ++i) {
      const CBase& c = *screen.components[i];
      site.componentId = c.id;
      site.position = i + 1;
      site.kind = c.kind;
      // Components that are neither CChars nor CDynamic hold no text here and are not visited.
      if (const auto* chars = dynamic_cast<const CChars*>(&c)) {
        site.field = field::kText;
        site.gbk = &chars->text;
        visit(site);
      } else if (const auto* dynamic = dynamic_cast<const CDynamic*>(&c)) {
        site.field = field::kRows;
        for (size_t row = 0; row < dynamic->RowCount(); ++row) {
          // A row neither in use nor holding a text is skipped. Its index still counts, so `row`
          // matches the texts vector.
          if (!dynamic->RowUsed(row) && dynamic->texts[row].empty()) continue;
          site.row = row;
          site.gbk = &dynamic->texts[row];
          visit(site);
        }
        // The row is cleared so that a text component that follows does not carry this dynamic
        // text's last row.
        site.row.reset();
      }
    }
  }
  // Alarm sites keep screenNumber and componentId at 0; TextHit relies on this to name them by
  // their row.
  TextSite alarm;
  alarm.field = field::kAlarmText;
  for (size_t row = 0; row < project.alarms.texts.size(); ++row) {
    alarm.row = row;
    alarm.gbk = &project.alarms.texts[row];
    visit(alarm);
  }
}

std::string TextToUtf8(const std::string& gbk) {
  for (char c : gbk) {
    // A single GBK lead byte sends the whole text through the lossy conversion. Without one, the
    // bytes are returned unchanged as ASCII.
    if (IsLeadByte(static_cast<unsigned char>(c))) return GbkToUtf8Lossy(gbk);
  }
  return gbk;
}

FindHit TextHit(const TextSite& site) {
  FindHit hit;
  hit.screenNumber = site.screenNumber;
  hit.screenId = site.screenId;
  hit.componentId = site.componentId;
  hit.position = site.position;
  hit.kind = site.kind;
  hit.field = site.field;
  hit.row = site.row;
  hit.shown = TextToUtf8(*site.gbk);
  // The place is chosen by the site's owner. A component is named by its screen, position and
  // kind, an alarm text by its row from 1, and otherwise the screen's title.
  if (site.componentId != 0) {
    hit.where = msg::ComponentPlace(site.screenNumber, site.position, site.kind);
  } else if (hit.field == field::kAlarmText) {
    hit.where = msg::AlarmTextPlace(*site.row + 1);
  } else {
    hit.where = msg::ScreenTitle(site.screenNumber);
  }
  return hit;
}

namespace {

// The text the hit names inside a component, or nullptr.
template <class ComponentT>
auto* TextIn(ComponentT* c, const FindHit& hit) {
  using Chars = std::conditional_t<std::is_const_v<ComponentT>, const CChars, CChars>;
  using Dynamic = std::conditional_t<std::is_const_v<ComponentT>, const CDynamic, CDynamic>;
  // The pointer's type follows the component's constness: const std::string* for a const
  // component, std::string* for a working copy.
  decltype(&std::declval<Chars&>().text) text = nullptr;
  if (auto* chars = dynamic_cast<Chars*>(c); chars && hit.field == field::kText) text = &chars->text;
  if (auto* dynamic = dynamic_cast<Dynamic*>(c); dynamic && hit.field == field::kRows && hit.row &&
                                                 *hit.row < dynamic->texts.size()) {
    text = &dynamic->texts[*hit.row];
  }
  return text;
}

}  // namespace

bool WriteText(ProjectChanges& changes, const FindHit& hit, std::string gbk) {
  if (hit.componentId != 0) {
    // The text is written into the working copy that ProjectChanges hands out for the component,
    // not into the project.
    std::string* text = TextIn(changes.Component(hit.screenId, hit.componentId), hit);
    if (!text) return false;
    *text = std::move(gbk);
    return true;
  }
  if (hit.field == field::kAlarmText) {
    CAlarmList& alarms = changes.Alarms();
    if (!hit.row || *hit.row >= alarms.texts.size()) return false;
    alarms.texts[*hit.row] = std::move(gbk);
    return true;
  }
  // With no component and no alarm field, only a description is a valid site; any other field
  // returns false.
  ScreenFields* screen = hit.field == field::kDescription ? changes.Screen(hit.screenId) : nullptr;
  if (!screen) return false;
  screen->description = std::move(gbk);
  return true;
}

// TextAt reads the project itself, not a working copy. ReplaceEdit uses it to check that a text
// still reads as planned.
std::optional<std::string> TextAt(const Project& project, const FindHit& hit) {
  if (hit.field == field::kAlarmText) {
    if (!hit.row || *hit.row >= project.alarms.texts.size()) return std::nullopt;
    return project.alarms.texts[*hit.row];
  }
  const auto at = project.ScreenPosition(hit.screenId);
  if (!at) return std::nullopt;
  const CMainView& screen = project.screens[*at];
  if (hit.componentId == 0) {
    if (hit.field != field::kDescription) return std::nullopt;
    return screen.description;
  }
  // A component that is no longer on the screen, or whose kind no longer fits the field, yields
  // nullopt through TextIn.
  const std::string* text = TextIn(screen.Find(hit.componentId), hit);
  if (!text) return std::nullopt;
  return *text;
}

}  // namespace pv570
