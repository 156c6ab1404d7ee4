// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The property page of each component kind, made once per main window.

#include <memory>

#include "core/components/ComponentKind.h"

class QWidget;

namespace pv570 {

class ComponentPage;
class EditorDocument;

// The page for the kind, a child of `parent`; nullptr for a kind that has
// no page.
ComponentPage* MakeComponentPage(ComponentKind kind, EditorDocument& document, QWidget* parent);

}  // namespace pv570
