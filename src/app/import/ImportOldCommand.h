// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's "导入旧工程": picks an old project (.qrm), asks to save the
// open project, reads and checks the old file, asks to start in the import
// dialog (cancelled: nothing is written), writes the converted project
// beside the old file (its name with .kdp), says where it was written, and
// opens it. An existing file of that name is replaced only when the user
// says so, and never when it is the open project's file.

class QWidget;

namespace pv570 {

class Asker;
class ProjectFiles;

void RunImportOldCommand(ProjectFiles& files, Asker& asker, QWidget* parent);

}  // namespace pv570
