#pragma once
// The editor's "导出PDF...": asks where to write the project's document (the
// project's own name with .pdf is offered), draws it with a progress dialog
// that shows itself when the work takes longer than a second, and reports a
// failure in a message box. The document is drawn from the project as it is
// in the editor, saved or not.

class QAction;

namespace pv570 {

class Asker;
class MainWindow;

// The menu entry, owned by the window; enabled while a project is open.
QAction* MakePdfExportAction(MainWindow& window, Asker& asker);

// The command itself, as the entry runs it.
void RunPdfExport(MainWindow& window, Asker& asker);

}  // namespace pv570
