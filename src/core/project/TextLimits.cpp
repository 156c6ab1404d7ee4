// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/TextLimits.h"

#include <optional>

#include "core/components/ComponentMessages.h"
#include "core/project/ProjectMessages.h"

namespace pv570 {
namespace {

std::optional<std::string> TooLong(const std::string& gbk) {
  // A text of exactly kMaxProjectTextBytes bytes passes. One byte more gives a message with a
  // preview, the size and the limit.
  if (gbk.size() <= kMaxProjectTextBytes) return std::nullopt;
  return msg::TextTooLong(TextPreview(gbk), gbk.size(), kMaxProjectTextBytes);
}

}  // namespace

Status CheckComponentTexts(const CBase& component, int screen, size_t position) {
  std::optional<std::string> fault;
  component.VisitTexts([&fault](const char*, const std::string& gbk) {
    // Only the first overlong text is kept; later texts of the component are still visited but not
    // checked.
    if (!fault) fault = TooLong(gbk);
  });
  if (fault) return Error{msg::InComponent(screen, position, component.kind, *fault)};
  return Status::Ok();
}

Status CheckProjectTexts(const Project& project) {
  for (const CMainView& screen : project.screens) {
    // Descriptions have their own larger limit because they are never sent in a record.
    if (screen.description.size() > kMaxDescriptionBytes) {
      return Error{msg::DescriptionTooLong(screen.number, screen.description.size(), kMaxDescriptionBytes)};
    }
    for (size_t i = 0; i < screen.components.size(); ++i) {
      // Components are numbered from 1 in the message, so the third is position 3. The first fault
      // anywhere ends the check.
      if (Status st = CheckComponentTexts(*screen.components[i], screen.number, i + 1); !st) return st;
    }
  }
  for (size_t i = 0; i < project.alarms.texts.size(); ++i) {
    // Alarm texts are also numbered from 1 in their place name.
    if (auto fault = TooLong(project.alarms.texts[i])) return Error{msg::AlarmTextPlace(i + 1) + ": " + *fault};
  }
  return Status::Ok();
}

}  // namespace pv570
