// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The repairs of a compile (CompiledImage::repairs) as one edit of the
// project, for a front end that keeps what was sent: applied, the project
// holds the values the panel received, and the edit's inverse restores what
// the user had entered.

#include <vector>

#include "core/Result.h"
#include "core/image/ImageCompiler.h"
#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

// One EditBatch: a changed copy of every repaired component
// (ReplaceComponent) and, when a setting was repaired, the changed settings
// (ChangeSettings). Fails, naming nothing in the project, when a repair
// names a screen or component the project does not hold (by identity: the
// project must have had its ids when it was compiled) or a field the
// component does not have.
Result<Edit> RepairEdit(const Project& project, const std::vector<CompileRepair>& repairs);

}  // namespace pv570
