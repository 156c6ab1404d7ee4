// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creates components by class name (when a file is read) or by kind (when
// the editor places one), and lists the classes a project file may name.

#include <memory>
#include <string>
#include <string_view>

#include "core/archive/ClassRegistry.h"
#include "core/components/CBase.h"

namespace pv570 {

// A component with its default (archive factory) fields, or nullptr when the
// name is not a component class.
std::unique_ptr<CBase> CreateComponentByClass(std::string_view className, const ProtocolProfile& protocol);

// A new component placed at a canvas point (pixels), as the editor inserts it:
// a new text shows "text" (the caller passes the default text); a new dynamic
// text starts with "动态文字串" in GBK when `text` is empty. Pictures are not
// made here (they need a bitmap).
std::unique_ptr<CBase> CreateComponentAt(ComponentKind kind, Point at, const ProtocolProfile& protocol,
                                         const std::string& text = {});

// "CMainView" and every component class, schema 1.
const ClassRegistry& ProjectClassRegistry();

}  // namespace pv570
