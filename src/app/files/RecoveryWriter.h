// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a recovery copy of the open project while it has unsaved changes:
// written a few seconds after the edits pause and every two minutes, in the
// user's state folder; removed when the project is saved, replaced or
// closed. A crash leaves the copy behind for the next start to offer. A
// folder that cannot take the copy is reported once; editing goes on.

#include <QObject>
#include <QTimer>
#include <memory>

#include "core/workspace/Recovery.h"

namespace pv570 {

class EditorDocument;

class RecoveryWriter final : public QObject {
  Q_OBJECT

 public:
  // No copies are kept when `stateDir` is empty.
  RecoveryWriter(EditorDocument& document, const std::string& stateDir, QObject* parent = nullptr);
  ~RecoveryWriter() override;

  // The project changed (or was saved): plan the next copy, or remove it.
  void Changed();
  // Writes the copy now when the project has unsaved changes.
  void WriteNow();
  // The project is closed on purpose: no copy is left.
  void Remove();
  bool enabled() const { return store_ != nullptr; }
  std::string copyFile() const { return store_ ? store_->projectFile() : std::string(); }

 signals:
  // The first copy that could not be written, with the reason.
  void notWritten(const QString& message);

 private:
  EditorDocument& document_;
  std::unique_ptr<RecoveryStore> store_;
  QTimer quiet_;
  QTimer period_;
  bool written_ = false;
  bool failureReported_ = false;
};

}  // namespace pv570
