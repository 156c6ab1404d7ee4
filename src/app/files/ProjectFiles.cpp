// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/ProjectFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QUndoStack>
#include <QWidget>

#include "app/document/EditorDocument.h"
#include "app/ask/EditorMessages.h"
#include "app/files/RecoveryWriter.h"
#include "core/datafiles/DataFileMessages.h"
#include "core/files/AtomicFile.h"
#include "core/files/SameFile.h"
#include "core/project/ProjectForms.h"
#include "core/project/ProjectMessages.h"
#include "core/workspace/Recovery.h"
#include "core/workspace/Workspace.h"

namespace pv570 {
namespace {

// Texts of the tables below are translated where they are shown, in the
// window's context, where they always were.
const char* const kContext = "pv570::MainWindow";
// These filters are only marked for translation here; Tr() translates them where they are used, so
// the context literal in each QT_TRANSLATE_NOOP must stay equal to kContext or no translation is
// found.
const char* const kOpenFilter =
    QT_TRANSLATE_NOOP("pv570::MainWindow", "PV570 画面数据文件(*.kdp);;PV570 工程 JSON (*.json);;所有文件(*.*)");
const char* const kKdpFilter = QT_TRANSLATE_NOOP("pv570::MainWindow", "PV570文件 (*.kdp)");
const char* const kJsonFilter = QT_TRANSLATE_NOOP("pv570::MainWindow", "PV570 工程 JSON (*.json)");

// All the table texts are looked up in kContext, not in this class's own tr() context.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }
// Passing the size reads the whole std::string, embedded NULs included, instead of stopping at the
// first one.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
// Core functions take paths as std::string in the file system's 8-bit encoding; FromLocal turns
// such a path back into a QString.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromLocal(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }


}  // namespace

// An empty configDir gives an empty name, so every caller checks configDir first instead of
// opening settings with no file.
QString EditorSettingsFile(const Workspace& ws) {
  return ws.configDir.empty() ? QString() : FromUtf8(ws.configDir) + QStringLiteral("/editor.ini");
}

// The writer is a QObject child of this object, so Qt deletes it after the destructor body has
// run. Both the document's changes and the undo stack's clean state reach Changed(), so a save
// removes the copy as well as an edit planning one.
ProjectFiles::ProjectFiles(EditorDocument& document, Workspace& workspace, Asker& asker, QWidget* window)
    : document_(document), workspace_(workspace), asker_(asker), window_(window) {
  recovery_ = new RecoveryWriter(document_, workspace_.stateDir, this);
  connect(recovery_, &RecoveryWriter::notWritten, this, &ProjectFiles::message);
  connect(&document_, &EditorDocument::changed, recovery_, &RecoveryWriter::Changed);
  connect(&document_.undoStack(), &QUndoStack::cleanChanged, recovery_, &RecoveryWriter::Changed);
  if (!workspace_.configDir.empty()) {
    QSettings settings(EditorSettingsFile(workspace_), QSettings::IniFormat);
    // mid() trims a longer stored list, so recent_ never holds more than kMaxRecentFiles entries.
    recent_ = settings.value(QStringLiteral("recentFiles")).toStringList().mid(0, kMaxRecentFiles);
  }
  // Only another program can have changed the file: the check runs when the
  // application comes back from one, never when the editor's own boxes and
  // dialogs give the focus back to the window.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // Only the change to ApplicationActive triggers the check; going inactive does nothing.
    if (state == Qt::ApplicationActive) CheckDisk();
  });
}

ProjectFiles::~ProjectFiles() {
  // The history announces its clearing as it goes, when the writer may
  // already be gone.
  document_.undoStack().disconnect(recovery_);
  document_.disconnect(recovery_);
  recovery_->Remove();
}

// Core messages are UTF-8 std::string; this converts them and shows them with the window as
// parent.
void ProjectFiles::Inform(QMessageBox::Icon icon, const QString& caption, const std::string& text) {
  asker_.Inform(window_, icon, caption, FromUtf8(text));
}

// aboutToLoad comes before Reset so views drop the old project while it still exists. An untitled
// project gets a default stamp, which Compare always finds Same. reported_ is cleared so changes
// to the new file are told again.
void ProjectFiles::Load(Project project, const QString& path) {
  emit aboutToLoad();
  project.open = true;
  document_.Reset(std::move(project), path);
  stamp_ = path.isEmpty() ? DiskStamp() : DiskStamp::Of(path);
  reported_.reset();
  emit loaded();
}

// Save() may go on to SaveAs(); a cancelled file dialog there returns false, so the caller stops
// as if Cancel was chosen. The final return only covers a choice outside the enum.
bool ProjectFiles::MaybeSave() {
  if (!document_.isModified()) return true;
  const QString name = document_.path().isEmpty() ? Tr("无标题") : document_.path();
  switch (asker_.AskSave(window_, FromUtf8(msg::SaveChanges(name.toStdString())))) {
    case Asker::SaveChoice::Save: return Save();
    case Asker::SaveChoice::Discard: return true;
    case Asker::SaveChoice::Cancel: return false;
  }
  return false;
}

// The copy is removed only after the prompt passed, whether the user saved or discarded.
bool ProjectFiles::Close() {
  if (!MaybeSave()) return false;
  recovery_->Remove();
  return true;
}

// Drivers are checked before the save prompt, so nothing is asked when no project can be made.
void ProjectFiles::NewProject() {
  if (workspace_.drivers.available.empty()) {
    Inform(QMessageBox::Warning, QStringLiteral("PV570"), msg::kDriverListError.str());
    return;
  }
  if (!MaybeSave()) return;
  // The dialog opens on the protocol and link values the panel last had.
  const auto choice = asker_.ChoosePlc(window_, workspace_.project, workspace_);
  if (!choice) return;
  auto project = workspace_.NewProject(choice->code);
  if (!project) {
    Inform(QMessageBox::Warning, QStringLiteral("PV570"), project.error());
    return;
  }
  project->ResetAsNew(choice->code, choice->settings);
  // An empty path makes the project untitled, with no disk stamp.
  Load(std::move(*project), QString());
}

// The file is chosen before the save prompt, so cancelling the dialog asks nothing.
void ProjectFiles::OpenProject() {
  const QString path = asker_.OpenFileName(window_, Tr("打开工程"), Tr(kOpenFilter));
  if (path.isEmpty()) return;
  if (!MaybeSave()) return;
  OpenFile(path);
}

bool ProjectFiles::OpenFileWithPrompt(const QString& path) {
  if (!MaybeSave()) return false;
  return OpenFile(path);
}

// The result holds either a Project or an OpenError. On error the open document is left as it was.
// The absolute path is used for the document, its stamp and the recent list, so the same file is
// not listed twice under different relative names.
bool ProjectFiles::OpenFile(const QString& path) {
  auto result = OpenProjectAnyForm(LocalPath(path), document_.project());
  if (auto* error = std::get_if<OpenError>(&result)) {
    // The core's message whole: it names the file and the system's reason.
    switch (error->failure) {
      case OpenFailure::NotProject:
      case OpenFailure::WrongVersion:
        Inform(QMessageBox::Warning, QString::fromUtf8(msg::kFileFormatCaption.get()), error->message);
        break;
      case OpenFailure::CannotRead:
        Inform(QMessageBox::Warning, QStringLiteral("PV570"), error->message);
        break;
      case OpenFailure::Damaged:
        Inform(QMessageBox::Critical, QStringLiteral("PV570"), msg::LoadError(error->message));
        break;
    }
    return false;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  Load(std::move(std::get<Project>(result)), absolute);
  AddRecent(absolute);
  return true;
}

// Returns false when no project is open; an untitled project goes to SaveAs.
bool ProjectFiles::Save() {
  if (!document_.project().open) return false;
  if (document_.path().isEmpty()) return SaveAs();
  return WriteTo(document_.path());
}

// `filter` is passed in and out: the dialog leaves the chosen filter in it. A name without a known
// form extension gets one from that filter, e.g. "plant" saved under the JSON filter becomes
// "plant.json".
bool ProjectFiles::SaveAs() {
  if (!document_.project().open) return false;
  QString filter = Tr(kKdpFilter);
  QString path =
      asker_.SaveFileName(window_, Tr("工程另存为"), Tr(kKdpFilter) + QStringLiteral(";;") + Tr(kJsonFilter), &filter);
  if (path.isEmpty()) return false;
  if (!FormByExtension(LocalPath(path))) {
    path += filter.contains(QStringLiteral("json")) ? QStringLiteral(".json") : QStringLiteral(".kdp");
  }
  return WriteTo(QFileInfo(path).absoluteFilePath());
}

// Refused when `path` names the open project's file (RefuseOverwritingProject is given both
// paths).
bool ProjectFiles::MayWriteOutput(const QString& path, const QString& caption) {
  const Status st = RefuseOverwritingProject(LocalPath(path), LocalPath(document_.path()));
  if (!st) Inform(QMessageBox::Warning, caption, st.error());
  return st.ok();
}

// Only Changed asks the user. Same and Removed go ahead, so a deleted project file is simply
// written again. `saveElsewhere` is set only for that choice and is otherwise left as the caller
// set it.
bool ProjectFiles::MayOverwrite(const QString& path, bool* saveElsewhere) {
  if (stamp_.Compare(path) != DiskState::Changed) return true;
  switch (asker_.AskChangedOnDisk(window_, tr("文件%1在打开或上次保存之后已被其他程序修改。\n"
                                              "覆盖: 用这里的工程替换它, 其他程序的修改将丢失\n"
                                              "另存为: 把这里的工程存到别的文件\n"
                                              "取消: 不保存")
                                               .arg(path))) {
    case Asker::DiskChangeChoice::Overwrite: return true;
    case Asker::DiskChangeChoice::SaveElsewhere: *saveElsewhere = true; return false;
    case Asker::DiskChangeChoice::Cancel: return false;
  }
  return false;
}

// A new path must not be the project's file under another name. The current path is checked
// against the disk stamp instead. "Save elsewhere" reenters through SaveAs(), which calls WriteTo
// with the new name.
bool ProjectFiles::WriteTo(const QString& path) {
  const QString current = document_.path();
  if (path != current && !MayWriteOutput(path, QStringLiteral("PV570"))) return false;
  if (path == current) {
    bool saveElsewhere = false;
    if (!MayOverwrite(path, &saveElsewhere)) return saveElsewhere && SaveAs();
  }
  // An extension not recognised as a form, e.g. on an existing path, is written as .kdp.
  const ProjectForm form = FormByExtension(LocalPath(path)).value_or(ProjectForm::Kdp);
  if (Status st = SaveProjectAnyForm(LocalPath(path), document_.project(), form); !st) {
    Inform(QMessageBox::Critical, QStringLiteral("PV570"), st.error());
    // The box said why; the file's state as it is now is told.
    if (path == current) reported_ = DiskStamp::Of(path);
    return false;
  }
  // The path, stamp and recent list change only after the write succeeded, so a failed save leaves
  // the document pointing at its old file.
  document_.setPath(path);
  document_.MarkSaved();
  stamp_ = DiskStamp::Of(path);
  reported_.reset();
  AddRecent(path);
  emit pathChanged();
  return true;
}

// Entries are compared as exact strings and moved to the front. For example, [a,b,c,d] plus c
// gives [c,a,b,d], and then adding e gives [e,c,a,b]. The list in memory changes even when the
// settings folder cannot be made.
void ProjectFiles::AddRecent(const QString& path) {
  recent_.removeAll(path);
  recent_.prepend(path);
  while (recent_.size() > kMaxRecentFiles) recent_.removeLast();
  if (!workspace_.configDir.empty() && MakeFolder(workspace_.configDir)) {
    QSettings settings(EditorSettingsFile(workspace_), QSettings::IniFormat);
    settings.setValue(QStringLiteral("recentFiles"), recent_);
  }
  emit recentChanged();
}

// checking_ keeps a second box from opening while this one is up, since the box can hand
// activation back to the application. An untitled or closed project is never checked.
void ProjectFiles::CheckDisk() {
  const QString path = document_.path();
  if (checking_ || path.isEmpty() || !document_.project().open) return;
  const DiskState state = stamp_.Compare(path);
  if (state == DiskState::Same) return;
  // Told once per state of the file: the box itself takes the focus and
  // gives it back.
  const DiskStamp now = DiskStamp::Of(path);
  // Comparing whole stamps means a further change after the box was shown is told again. A removed
  // file stamps as a default stamp, so its removal is told only once.
  if (reported_ && *reported_ == now) return;
  checking_ = true;
  reported_ = now;
  const QString text = state == DiskState::Removed
                           ? tr("工程文件%1已从磁盘上删除。\n这里的工程还在, 保存时会重新写入该文件。").arg(path)
                           : tr("工程文件%1已被其他程序修改。\n这里的工程没有变化; 保存时会先问是否覆盖。").arg(path);
  asker_.Inform(window_, QMessageBox::Warning, QStringLiteral("PV570"), text);
  checking_ = false;
}

// Copies are offered in the order FindLeftBehind returns them. "Later" keeps a copy on disk for
// the next start, and "Discard" deletes it without loading.
void ProjectFiles::OfferRecovery() {
  if (workspace_.stateDir.empty()) return;
  for (const RecoveryCopy& copy : RecoveryStore::FindLeftBehind(workspace_.stateDir)) {
    const QString path = FromLocal(copy.originalPath);
    const QString name = path.isEmpty() ? Tr("无标题") : path;
    const auto choice = asker_.AskRecovery(window_, FromUtf8(msg::RecoveryQuestion(name.toStdString())));
    if (choice == Asker::RecoveryChoice::Later) continue;
    if (choice == Asker::RecoveryChoice::Discard) {
      RecoveryStore::Discard(copy);
      continue;
    }
    // A project restored before this one is saved or let go first; a
    // cancelled prompt keeps this copy for the next start.
    if (!MaybeSave()) continue;
    auto project = RecoveryStore::Restore(copy, workspace_.project);
    if (!project) {
      // Kept: the copy may still be opened by hand.
      Inform(QMessageBox::Warning, QStringLiteral("PV570"), project.error());
      continue;
    }
    // Loading with the original path stamps that file as it is now, so a later save compares
    // against that state. An empty path restores as untitled.
    Load(std::move(*project), path);
    // What came back is not saved anywhere yet; it is in this editor's own
    // copy before the one it came from goes.
    document_.undoStack().resetClean();
    // pathChanged lets the window show the restored project's name and unsaved state.
    emit pathChanged();
    recovery_->WriteNow();
    RecoveryStore::Discard(copy);
  }
}

}  // namespace pv570
