// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/import/ImportOldCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/ask/Asker.h"
#include "app/files/ProjectFiles.h"
#include "core/files/AtomicFile.h"
#include "core/legacy/ImportMessages.h"
#include "core/legacy/OldProjectImport.h"

namespace pv570 {
namespace {

// The file dialogs' filters, in the language of the window.
const char* const kContext = "pv570::ImportOldCommand";
// The literal context must equal kContext, which is used to translate these filters at run time.
const char* const kOldProjectFilter = QT_TRANSLATE_NOOP("pv570::ImportOldCommand", "PV570 旧工程数据文件(*.qrm);;所有文件(*.*)");
const char* const kKdpFilter = QT_TRANSLATE_NOOP("pv570::ImportOldCommand", "PV570文件 (*.kdp)");

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromLocal(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// symlink_status counts a dangling link as taken. The error_code overload does not throw, and a
// status that cannot be read counts as not taken.
bool Taken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

// The save prompt comes before the conversion, and a file that fails to convert is reported before
// the import dialog is asked. Nothing is written until the target name is settled.
void RunImportOldCommand(ProjectFiles& files, Asker& asker, QWidget* parent) {
  const QString caption = QString::fromUtf8(msg::kImportCaption.get());
  const QString old = asker.OpenFileName(parent, caption, QCoreApplication::translate(kContext, kOldProjectFilter));
  if (old.isEmpty() || !files.MaybeSave()) return;
  auto converted = ConvertOldProjectFile(LocalPath(old));
  if (!converted) {
    asker.Inform(parent, QMessageBox::Warning, caption, FromUtf8(converted.error()));
    return;
  }
  if (!asker.ConfirmImport(parent)) return;

  // DefaultImportPath gives the name beside the old file; it is made absolute for the checks and
  // the recent list.
  QString target = QFileInfo(FromLocal(DefaultImportPath(LocalPath(old)))).absoluteFilePath();
  if (Taken(LocalPath(target)) &&
      !asker.Confirm(parent, caption, FromUtf8(msg::ImportReplaceQuestion(LocalPath(target))))) {
    // Another name, or nothing. The file dialog asks itself before it
    // names an existing file.
    QString filter = QCoreApplication::translate(kContext, kKdpFilter);
    // The dialog returns the chosen filter through `filter`; an empty name ends the import with
    // nothing written.
    QString other = asker.SaveFileName(parent, caption, filter, &filter);
    if (other.isEmpty()) return;
    // The suffix test ignores case: "plant.KDP" is kept as it is, while "plant" becomes
    // "plant.kdp".
    const bool named = QFileInfo(other).suffix().compare(QStringLiteral("kdp"), Qt::CaseInsensitive) == 0;
    target = QFileInfo(named ? other : other + QStringLiteral(".kdp")).absoluteFilePath();
    // The dialog asked about the name typed, not the one with .kdp added.
    if (!named && Taken(LocalPath(target)) &&
        !asker.Confirm(parent, caption, FromUtf8(msg::ImportReplaceQuestion(LocalPath(target))))) {
      return;
    }
  }
  // Refuses the open project's own file, even when the user agreed to replace it.
  if (!files.MayWriteOutput(target, caption)) return;
  if (Status written = WriteFileAtomically(LocalPath(target), *converted); !written) {
    asker.Inform(parent, QMessageBox::Warning, caption, FromUtf8(written.error()));
    return;
  }
  asker.Inform(parent, QMessageBox::Information, caption, FromUtf8(msg::ImportDoneAt(LocalPath(target))));
  // No save prompt here: MaybeSave already ran above. A file that fails to open is reported by
  // OpenFile's own box.
  files.OpenFile(target);
}

}  // namespace pv570
