// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The large project the benchmarks measure: 1,000 screens of 20 components,
// the kinds taken in turn, each text "中文 text".

#include <functional>
#include <span>

#include "core/components/ComponentFactory.h"
#include "core/project/LinkDefaults.h"
#include "core/project/Project.h"

namespace pv570 {

// `each` may change a component before it is placed; it gets the number of
// the component's screen.
inline Project LargeProject(std::span<const ComponentKind> kinds,
                            const std::function<void(CBase&, uint16_t)>& each = {}) {
  Project p;
  ProjectSettings link;
  ApplyProtocolChoiceDefaults(link, 3);
  p.ResetAsNew(3, link);
  for (uint16_t n = 1; n <= 1000; ++n) {
    if (n > 1) p.InsertScreen(n, "screen");
    CMainView& screen = *p.CurrentScreen();
    for (int i = 0; i < 20; ++i) {
      const Point at{(i % 5) * 80, (i / 5) * 30};
      auto c = CreateComponentAt(kinds[size_t(i) % kinds.size()], at, p.profile(), "\xD6\xD0\xCE\xC4 text");
      if (each) each(*c, n);
      screen.AddComponent(std::move(c), at);
    }
  }
  return p;
}

}  // namespace pv570
