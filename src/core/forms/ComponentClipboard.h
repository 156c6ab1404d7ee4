// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Components on the clipboard. One is {"class": "CChars", "component": {its
// fields as in the project's JSON form}}; several are {"components": [one
// such object per component, the head of the selection first]}. The clipboard is outside input
// like a file: anything may be found under our type, so a component read
// from it is held to the limits of one made on its page before it is
// placed.

#include <memory>
#include <span>
#include <vector>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "core/components/CBase.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// The clipboard's text of a copy of `component`.
std::string ComponentToClipboard(const CBase& component);

// The component the clipboard's text holds, for a project of `profile`,
// moved onto the canvas where it lay (partly) off it.
//  - nullptr: the text is no copy of a component (another program's data,
//    an unknown class, a damaged copy): there is nothing to paste.
//  - an error, with the message the page would give: a copy that cannot be
//    held, such as a field out of its range, a text with a character the
//    panel cannot show or longer than its page takes, more dynamic text rows
//    than the grid has.
Result<std::unique_ptr<CBase>> ComponentFromClipboard(std::string_view text, const ProtocolProfile& profile);

// The clipboard's text of copies of the components, in their order.
std::string ComponentsToClipboard(std::span<const CBase* const> components);
// The components the text holds, in its order, each as ComponentFromClipboard
// reads one; both forms are read. Empty: nothing to paste. An error names
// the first component that cannot be held; then nothing is pasted.
Result<std::vector<std::unique_ptr<CBase>>> ComponentsFromClipboard(std::string_view text,
                                                                    const ProtocolProfile& profile);

}  // namespace pv570
