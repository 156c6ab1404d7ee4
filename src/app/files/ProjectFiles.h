// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open project's life on disk: new, open (from the dialog, the command
// line, a drop or the recent list), save, save as, the recent files, the
// recovery copies and the save prompt before anything replaces or closes the
// project. Nothing written by the editor may land on the project's own file
// by another name, and a file another program changed since it was read is
// not overwritten without asking. Questions go through the Asker.

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "app/ask/Asker.h"
#include "app/files/DiskStamp.h"
#include "core/project/Project.h"

class QWidget;

namespace pv570 {

class EditorDocument;
class RecoveryWriter;
struct Workspace;

// The editor's settings file (recent files, the canvas's zoom); empty when
// the workspace has no configuration folder.
QString EditorSettingsFile(const Workspace& workspace);

class ProjectFiles final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRecentFiles = 4;

  // `window` parents the questions. The file life notices when the
  // application becomes active again.
  ProjectFiles(EditorDocument& document, Workspace& workspace, Asker& asker, QWidget* window);
  // An editor ended on purpose leaves no recovery copy.
  ~ProjectFiles() override;

  void NewProject();
  void OpenProject();
  // Opens the file after the save prompt.
  bool OpenFileWithPrompt(const QString& path);
  // Opens the file without asking to save; false when refused or unreadable,
  // leaving the open project, its path and its history as they were.
  bool OpenFile(const QString& path);
  bool Save();
  bool SaveAs();
  // The save prompt: true when the project may be replaced or closed.
  bool MaybeSave();
  // The window closes: the save prompt, and no recovery copy after it.
  bool Close();
  // Offers back, one after another, every project that editors left
  // unsaved when they ended (their recovery copies).
  void OfferRecovery();
  // Tells the user once when the open project's file was changed or
  // removed on disk since the editor read or wrote it (a failed save of it
  // has told already).
  void CheckDisk();
  // True when the editor may write an output to `path`; else says why (it
  // is the open project's file) in a box with `caption`.
  bool MayWriteOutput(const QString& path, const QString& caption);

  const QStringList& recentFiles() const { return recent_; }
  EditorDocument& document() { return document_; }
  const Workspace& workspace() const { return workspace_; }
  RecoveryWriter& recovery() { return *recovery_; }

 signals:
  // Before and after a project replaces the document's (new, open,
  // recovery): the views let go of the old one, then start over.
  void aboutToLoad();
  void loaded();
  // The project's file name or its saved state changed.
  void pathChanged();
  void recentChanged();
  // A line for the status bar.
  void message(const QString& text);

 private:
  void Load(Project project, const QString& path);
  bool WriteTo(const QString& path);
  // Asks before a save over a file someone else changed; true to go on.
  bool MayOverwrite(const QString& path, bool* saveElsewhere);
  void AddRecent(const QString& path);
  void Inform(QMessageBox::Icon icon, const QString& caption, const std::string& text);

  EditorDocument& document_;
  Workspace& workspace_;
  Asker& asker_;
  QWidget* window_;
  RecoveryWriter* recovery_ = nullptr;
  QStringList recent_;
  DiskStamp stamp_;     // the file as last read or written
  std::optional<DiskStamp> reported_;  // the state of the file last told about
  bool checking_ = false;
};

}  // namespace pv570
