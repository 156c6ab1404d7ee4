// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The longest texts a project can hold. Readers of project files refuse a
// project with a longer one: no record could send it and no panel show it,
// and a hand-made file with megabytes of text would only stall whatever
// draws or converts it.

#include <cstddef>
#include <string>

#include "core/Result.h"
#include "core/components/CBase.h"
#include "core/components/TextEncode.h"
#include "core/project/Project.h"

namespace pv570 {

// Component and alarm texts: the records count a text's bytes in one byte.
inline constexpr size_t kMaxProjectTextBytes = kMaxEncodedTextBytes;
// A screen description is never sent; the screen dialog's line takes 32767
// characters (the most a line edit holds), two bytes each at most.
inline constexpr size_t kMaxDescriptionBytes = 2 * 32767;

// The first text over its limit, with the place (screen, component position
// counted from 1 and kind, or alarm text) and the limit in the message.
Status CheckProjectTexts(const Project& project);
// The same for one component at `position` on the screen numbered `screen`.
Status CheckComponentTexts(const CBase& component, int screen, size_t position);

}  // namespace pv570
