#include "app/import/ImportOldCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Asker.h"
#include "app/MainWindow.h"
#include "core/Messages.h"
#include "core/legacy/OldProjectImport.h"

namespace pv570 {
namespace {

// The file dialogs' filters, in the language of the window.
const char* const kContext = "pv570::ImportOldCommand";
const char* const kOldProjectFilter = QT_TRANSLATE_NOOP("pv570::ImportOldCommand", "PV570 旧工程数据文件(*.qrm);;所有文件(*.*)");
const char* const kKdpFilter = QT_TRANSLATE_NOOP("pv570::ImportOldCommand", "PV570文件 (*.kdp)");

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromLocal(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

bool Taken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

void RunImportOldCommand(MainWindow& window, Asker& asker) {
  const QString caption = QString::fromUtf8(msg::kImportCaption.get());
  const QString old = asker.OpenFileName(&window, caption, QCoreApplication::translate(kContext, kOldProjectFilter));
  if (old.isEmpty() || !window.MaybeSave()) return;

  QString target = QFileInfo(FromLocal(DefaultImportPath(LocalPath(old)))).absoluteFilePath();
  if (Taken(LocalPath(target)) &&
      !asker.Confirm(&window, caption, FromUtf8(msg::ImportReplaceQuestion(LocalPath(target))))) {
    // Another name, or nothing. The file dialog asks itself before it
    // names an existing file.
    QString filter = QCoreApplication::translate(kContext, kKdpFilter);
    QString other = asker.SaveFileName(&window, caption, filter, &filter);
    if (other.isEmpty()) return;
    const bool named = QFileInfo(other).suffix().compare(QStringLiteral("kdp"), Qt::CaseInsensitive) == 0;
    target = QFileInfo(named ? other : other + QStringLiteral(".kdp")).absoluteFilePath();
    // The dialog asked about the name typed, not the one with .kdp added.
    if (!named && Taken(LocalPath(target)) &&
        !asker.Confirm(&window, caption, FromUtf8(msg::ImportReplaceQuestion(LocalPath(target))))) {
      return;
    }
  }
  if (Status imported = ImportOldProject(LocalPath(old), LocalPath(target), /*force=*/true); !imported) {
    asker.Inform(&window, QMessageBox::Warning, caption, FromUtf8(imported.error()));
    return;
  }
  asker.Inform(&window, QMessageBox::Information, caption, FromUtf8(msg::ImportDoneAt(LocalPath(target))));
  window.OpenFile(target);
}

}  // namespace pv570
