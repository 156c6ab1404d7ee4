// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/PdfExport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <optional>

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "app/files/ProjectFiles.h"
#include "core/datafiles/FontFiles.h"
#include "core/workspace/Workspace.h"
#include "render/GlyphSource.h"
#include "render/ProjectDocument.h"

namespace pv570 {
namespace {


// The project's file name with .pdf, beside it; an unsaved project offers
// its name in the current folder.
QString SuggestedName(const QString& projectPath) {
  // Otherwise only the last suffix is replaced: "/a/b/plant.v1.prj" gives completeBaseName
  // "plant.v1" and "/a/b/plant.v1.pdf".
  if (projectPath.isEmpty()) return QCoreApplication::translate("PdfExport", "未命名") + QStringLiteral(".pdf");
  const QFileInfo info(projectPath);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace

QAction* MakePdfExportAction(PdfExportContext context) {
  auto* action = new QAction(QCoreApplication::translate("PdfExport", "导出PDF..."), &context.parent);
  action->setStatusTip(QCoreApplication::translate("PdfExport", "把工程的设置、画面和地址写成PDF文档"));
  action->setObjectName(QStringLiteral("exportPdf"));
  EditorDocument& document = context.files.document();
  // The context is captured by value, so the slot keeps its own copy after this function returns.
  QObject::connect(action, &QAction::triggered, action, [context] { RunPdfExport(context); });
  // Captures the document by reference, so it must outlive the action; run once now and again on
  // every changed signal.
  auto update = [&document, action] { action->setEnabled(document.project().open); };
  QObject::connect(&document, &EditorDocument::changed, action, update);
  update();
  return action;
}

void RunPdfExport(const PdfExportContext& context) {
  QWidget* const window = &context.parent;
  Asker& asker = context.asker;
  const EditorDocument& document = context.files.document();
  const Project& project = document.project();
  if (!project.open) return;
  const QString caption = QCoreApplication::translate("PdfExport", "导出PDF");
  QString path = asker.SaveFileNameAt(window, caption, QCoreApplication::translate("PdfExport", "PDF 文件 (*.pdf)"),
                                      SuggestedName(document.path()));
  if (path.isEmpty()) return;
  // Adds .pdf only when there is no suffix at all: "report" becomes "report.pdf", while
  // "report.final" stays as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  if (!context.files.MayWriteOutput(path, caption)) return;
  // Converted to the local file-system encoding, because the writer takes a std::string path.
  const std::string local = QFile::encodeName(path).toStdString();

  auto fonts = FontFiles::Open(context.files.workspace().dataDir);
  if (!fonts) {
    asker.Inform(window, QMessageBox::Critical, caption, QString::fromStdString(fonts.error()));
    return;
  }
  const FontGlyphs glyphs(*fonts);
  DocumentOptions options;
  // The document names the project file, or, for an unsaved project, the base name of the chosen
  // PDF.
  options.fileName =
      QFile::encodeName(document.path().isEmpty() ? QFileInfo(path).completeBaseName() : document.path()).toStdString();

  std::optional<QProgressDialog> progress;
  // The range 0..1 holds until the first callback gives the page count; with a minimum duration of
  // 1000 ms a quick export shows no dialog, and there is no cancel button.
  progress.emplace(QCoreApplication::translate("PdfExport", "正在生成PDF文档..."), QString(), 0, 1, window);
  progress->setWindowTitle(caption);
  progress->setCancelButton(nullptr);
  progress->setWindowModality(Qt::WindowModal);
  progress->setMinimumDuration(1000);
  progress->setAccessibleName(caption);
  const Status written = WriteProjectDocument(local, project, glyphs, options, [&](int done, int pages) {
    // Set from each call, because the writer reports the page count with every step.
    progress->setMaximum(pages);
    progress->setValue(done);
  });
  // Destroyed before the error box or the report, so the progress dialog does not stay up over
  // them.
  progress.reset();
  if (!written) {
    asker.Inform(window, QMessageBox::Critical, caption, QString::fromStdString(written.error()));
    return;
  }
  // The report callback is optional and is called only after a successful write, with the chosen
  // path.
  if (context.report) context.report(QCoreApplication::translate("PdfExport", "已导出%1").arg(path));
}

}  // namespace pv570
