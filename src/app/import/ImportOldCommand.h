#pragma once
// The editor's "导入旧工程": picks an old project (.qrm), asks to save the
// open project, converts the old file through the core's converter into a
// project file beside it (its name with .kdp), says where the new project
// was written, and opens it. An existing file of that name is replaced only
// when the user says so; otherwise the user may name another file, or stop.

namespace pv570 {

class Asker;
class MainWindow;

void RunImportOldCommand(MainWindow& window, Asker& asker);

}  // namespace pv570
