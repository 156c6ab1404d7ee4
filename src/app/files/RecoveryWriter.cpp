// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/RecoveryWriter.h"

#include <QFile>
#include <unistd.h>

#include <utility>

#include "app/document/EditorDocument.h"
#include "app/ask/EditorMessages.h"

namespace pv570 {
namespace {

constexpr int kQuietMs = 3000;
constexpr int kPeriodMs = 2 * 60 * 1000;

}  // namespace

RecoveryWriter::RecoveryWriter(EditorDocument& document, const std::string& stateDir, QObject* parent)
    : QObject(parent), document_(document) {
  if (!stateDir.empty()) store_ = std::make_unique<RecoveryStore>(stateDir, ::getpid());
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  period_.setInterval(kPeriodMs);
  connect(&quiet_, &QTimer::timeout, this, &RecoveryWriter::WriteNow);
  connect(&period_, &QTimer::timeout, this, &RecoveryWriter::WriteNow);
}

RecoveryWriter::~RecoveryWriter() = default;

void RecoveryWriter::Changed() {
  if (!store_) return;
  if (!document_.isModified() || !document_.project().open) {
    Remove();
    return;
  }
  quiet_.start();
  if (!period_.isActive()) period_.start();
}

void RecoveryWriter::WriteNow() {
  if (!store_ || !document_.isModified() || !document_.project().open) return;
  // A copy that cannot be written is no reason to stop the user: the
  // project itself is untouched, and the next change tries again. Said once,
  // as a line in the status bar rather than a box at every pause.
  const Status st = store_->Write(document_.project(), QFile::encodeName(document_.path()).toStdString());
  written_ = st.ok();
  if (!st && !std::exchange(failureReported_, true)) {
    emit notWritten(QString::fromStdString(msg::RecoveryNotWritten(st.error())));
  }
}

void RecoveryWriter::Remove() {
  quiet_.stop();
  period_.stop();
  if (store_) store_->Remove();
  written_ = false;
}

}  // namespace pv570
