// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/TableActions.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <span>
#include <string>

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "core/files/AtomicFile.h"
#include "core/files/SameFile.h"
#include "core/find/ProjectTable.h"

namespace pv570 {
namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
// File names reach the core in the local 8-bit encoding from QFile::encodeName.
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// At most this many refused rows are listed in the box; the rest are counted.
constexpr size_t kListedRefusals = 20;

}  // namespace

TableActions::TableActions(EditorDocument& document, Asker& asker, QWidget& window)
    : QObject(&window), document_(document), asker_(asker), window_(window) {}

void TableActions::Export() {
  if (!document_.project().open) return;
  const QString caption = tr("导出文字与地址表");
  // The suggestion is the project's folder and base name with .csv, e.g. /work/line1.prj gives
  // /work/line1.csv; an unsaved project gets no suggestion.
  const QString suggested = document_.path().isEmpty()
                                ? QString()
                                : QFileInfo(document_.path()).path() + QLatin1Char('/') +
                                      QFileInfo(document_.path()).completeBaseName() + QStringLiteral(".csv");
  const QString path = asker_.SaveFileNameAt(&window_, caption, tr("CSV 文件 (*.csv)"), suggested);
  if (path.isEmpty()) return;
  // Choosing the open project's own file as the CSV target is refused before anything is written.
  if (Status st = RefuseOverwritingProject(Local(path), Local(document_.path())); !st) {
    asker_.Inform(&window_, QMessageBox::Warning, caption, FromUtf8(st.error()));
    return;
  }
  const std::string csv = ExportTable(document_.project());
  // A failed write shows a critical box and emits no status message.
  if (Status st = WriteFileAtomically(Local(path), std::span(reinterpret_cast<const uint8_t*>(csv.data()), csv.size()));
      !st) {
    asker_.Inform(&window_, QMessageBox::Critical, caption, FromUtf8(st.error()));
    return;
  }
  emit message(tr("已写出 %1").arg(path));
}

void TableActions::Import() {
  if (!document_.project().open) return;
  const QString caption = tr("导入文字与地址表");
  const QString path = asker_.OpenFileName(&window_, caption, tr("CSV 文件 (*.csv)"));
  if (path.isEmpty()) return;
  // The whole file is read into memory first; a read error ends the import with no change.
  auto bytes = ReadWholeFile(Local(path));
  if (!bytes) {
    asker_.Inform(&window_, QMessageBox::Critical, caption, FromUtf8(bytes.error()));
    return;
  }
  // The table is checked against the project as a whole, so one refused row drops the edit for
  // every row.
  TableImport read = ApplyTable(document_.project(), std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                                      bytes->size()));
  if (!read.refusals.empty()) {
    QString text = tr("%1 中有 %2 行不能导入, 工程没有改动:").arg(path).arg(read.refusals.size());
    // At most kListedRefusals rows are listed, e.g. with 27 refusals 20 lines are shown and a last
    // line counts the other 7.
    for (size_t i = 0; i < read.refusals.size() && i < kListedRefusals; ++i) {
      text += QStringLiteral("\n") + tr("第%1行: %2").arg(read.refusals[i].line).arg(FromUtf8(read.refusals[i].reason));
    }
    if (read.refusals.size() > kListedRefusals) {
      text += QStringLiteral("\n") + tr("另有 %1 行").arg(read.refusals.size() - kListedRefusals);
    }
    asker_.Inform(&window_, QMessageBox::Warning, caption, text);
    return;
  }
  // Comparing the stack size before and after shows whether a step was pushed, whether there was
  // no edit or Apply pushed none.
  const int before = document_.undoStack().count();
  if (read.edit) (void)document_.Apply(std::move(*read.edit), caption);
  emit message(document_.undoStack().count() == before ? tr("表中没有改动") : tr("已导入 %1").arg(path));
}

}  // namespace pv570
