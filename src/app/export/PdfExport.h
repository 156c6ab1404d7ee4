// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's "导出PDF...": asks where to write the project's document (the
// project's own name with .pdf is offered), draws it with a progress dialog
// that shows itself when the work takes longer than a second, and reports a
// failure in a message box. The document is drawn from the project as it is
// in the editor, saved or not.

#include <functional>

class QAction;
class QString;
class QWidget;

namespace pv570 {

class Asker;
class ProjectFiles;

// Where the document is written from and what it tells: the project's
// files (its document, workspace and the outputs it may write), the
// questions, the window that parents them, and a status line.
struct PdfExportContext {
  QWidget& parent;
  ProjectFiles& files;
  Asker& asker;
  std::function<void(const QString&)> report;
};

// The menu entry, owned by the parent; enabled while a project is open.
QAction* MakePdfExportAction(PdfExportContext context);

// The command itself, as the entry runs it.
void RunPdfExport(const PdfExportContext& context);

}  // namespace pv570
