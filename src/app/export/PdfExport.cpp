#include "app/export/PdfExport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <optional>

#include "app/Asker.h"
#include "app/EditorDocument.h"
#include "app/MainWindow.h"
#include "app/ProjectFiles.h"
#include "core/datafiles/FontFiles.h"
#include "render/GlyphSource.h"
#include "render/ProjectDocument.h"

namespace pv570 {
namespace {


// The project's file name with .pdf, beside it; an unsaved project offers
// its name in the current folder.
QString SuggestedName(const QString& projectPath) {
  if (projectPath.isEmpty()) return QCoreApplication::translate("PdfExport", "未命名") + QStringLiteral(".pdf");
  const QFileInfo info(projectPath);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace

QAction* MakePdfExportAction(MainWindow& window, Asker& asker) {
  auto* action = new QAction(QCoreApplication::translate("PdfExport", "导出PDF..."), &window);
  action->setStatusTip(QCoreApplication::translate("PdfExport", "把工程的设置、画面和地址写成PDF文档"));
  action->setObjectName(QStringLiteral("exportPdf"));
  QObject::connect(action, &QAction::triggered, &window, [&window, &asker] { RunPdfExport(window, asker); });
  auto update = [&window, action] { action->setEnabled(window.document().project().open); };
  QObject::connect(&window.document(), &EditorDocument::changed, action, update);
  update();
  return action;
}

void RunPdfExport(MainWindow& window, Asker& asker) {
  const Project& project = window.document().project();
  if (!project.open) return;
  const QString caption = QCoreApplication::translate("PdfExport", "导出PDF");
  QString path = asker.SaveFileNameAt(&window, caption, QCoreApplication::translate("PdfExport", "PDF 文件 (*.pdf)"), SuggestedName(window.document().path()));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  if (!window.files().MayWriteOutput(path, caption)) return;
  const std::string local = QFile::encodeName(path).toStdString();

  auto fonts = FontFiles::Open(window.workspace().dataDir);
  if (!fonts) {
    asker.Inform(&window, QMessageBox::Critical, caption, QString::fromStdString(fonts.error()));
    return;
  }
  const FontGlyphs glyphs(*fonts);
  DocumentOptions options;
  options.fileName = QFile::encodeName(window.document().path().isEmpty() ? QFileInfo(path).completeBaseName()
                                                                           : window.document().path())
                         .toStdString();

  std::optional<QProgressDialog> progress;
  progress.emplace(QCoreApplication::translate("PdfExport", "正在生成PDF文档..."), QString(), 0, 1, &window);
  progress->setWindowTitle(caption);
  progress->setCancelButton(nullptr);
  progress->setWindowModality(Qt::WindowModal);
  progress->setMinimumDuration(1000);
  progress->setAccessibleName(caption);
  const Status written = WriteProjectDocument(local, project, glyphs, options, [&](int done, int pages) {
    progress->setMaximum(pages);
    progress->setValue(done);
  });
  progress.reset();
  if (!written) {
    asker.Inform(&window, QMessageBox::Critical, caption, QString::fromStdString(written.error()));
    return;
  }
  window.statusBar()->showMessage(QCoreApplication::translate("PdfExport", "已导出%1").arg(path), 5000);
}

}  // namespace pv570
