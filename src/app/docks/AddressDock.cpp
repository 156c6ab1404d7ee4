// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/docks/AddressDock.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <span>

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "core/files/AtomicFile.h"
#include "core/files/SameFile.h"

namespace pv570 {
namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The sort key and the entry index ride on each item under two user roles next to its display
// text.
constexpr int kSortRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole + 1;

// Numbers sort as numbers; the alarm list and the control register, which
// have no screen, after every screen.
QVariant SortKey(const AddressEntry& e, int column, const QString& text) {
  // Only entries owned by a component sit on a screen and have a screen number and position.
  const bool onScreen = e.owner == AddressEntry::Owner::Component;
  // 1<<20 lies above any uint16_t screen number, so off-screen entries sort after every screen.
  const qlonglong late = 1 << 20;
  switch (column) {
    // Off-screen entries add their owner's enum value, so the alarm list and the control register
    // also keep a fixed order among themselves.
    case 0: return onScreen ? qlonglong(e.screenNumber) : late + qlonglong(e.owner);
    // Position sorts by row, then column: y=3, x=10 gives 3*1024+10 = 3082.
    case 2: return onScreen ? qlonglong(e.y) * 1024 + e.x : late;
    case 3: return qlonglong(e.station);
    case 5: return qlonglong(e.address);
    case 6: return qlonglong(e.subAddress);
    // An entry without a bit gets -1 and sorts before bit 0.
    case 7: return e.bit ? qlonglong(*e.bit) : qlonglong(-1);
    case 8: return qlonglong(e.count);
    // Any other column sorts by its displayed text.
    default: return text;
  }
}

}  // namespace

// `asker_` is shared, so the dialogs the dock opens stay valid while the dock lives.
AddressDock::AddressDock(EditorDocument& document, std::shared_ptr<Asker> asker, QWidget* parent)
    : QDockWidget(tr("地址表"), parent), document_(document), asker_(std::move(asker)) {
  setObjectName(QStringLiteral("addressDock"));
  setAccessibleName(tr("地址表"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);

  auto* bar = new QHBoxLayout;
  auto* label = new QLabel(tr("筛选:"), body);
  filter_ = new QLineEdit(body);
  filter_->setAccessibleName(tr("筛选"));
  filter_->setClearButtonEnabled(true);
  label->setBuddy(filter_);
  export_ = new QPushButton(tr("导出CSV..."), body);
  export_->setAccessibleName(tr("导出CSV"));
  bar->addWidget(label);
  bar->addWidget(filter_, 1);
  bar->addWidget(export_);
  layout->addLayout(bar);

  model_ = new QStandardItemModel(this);
  proxy_ = new QSortFilterProxyModel(this);
  proxy_->setSourceModel(model_);
  // The proxy sorts by kSortRole, the keys from SortKey, not by the shown text.
  proxy_->setSortRole(kSortRole);
  // -1 makes the filter match text in any column, ignoring case.
  proxy_->setFilterKeyColumn(-1);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  table_ = new QTableView(body);
  table_->setAccessibleName(tr("地址列表"));
  table_->setModel(proxy_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  // Rows are one line high with 6 pixels of padding, so the table holds more lines.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  layout->addWidget(table_);
  setWidget(body);

  // 查找引用 on a row: everything else that reads or writes its address.
  auto* references = new QAction(tr("查找引用(&R)"), table_);
  references->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12));
  // The shortcut works only while the table has focus, so Shift+F12 elsewhere is left free.
  references->setShortcutContext(Qt::WidgetShortcut);
  table_->addAction(references);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(references, &QAction::triggered, this, [this] {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    // The current proxy row is read through column 0's kEntryRole to find the entry; an index
    // beyond entries_ is ignored.
    const size_t index = proxy_->index(current.row(), 0).data(kEntryRole).toULongLong();
    if (index < entries_.size()) emit referencesRequested(entries_[index]);
  });
  // The text is matched as a fixed string, not as a pattern.
  connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
  connect(export_, &QPushButton::clicked, this, &AddressDock::ExportCsv);
  // A change only marks the list stale; a hidden dock waits until it is shown again before
  // rebuilding.
  connect(&document_, &EditorDocument::changed, this, [this] {
    stale_ = true;
    if (isVisible()) Refresh();
  });
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && stale_) Refresh();
  });
}

void AddressDock::Refresh() {
  stale_ = false;
  const Project& project = document_.project();
  // A closed project gives an empty table, though the headers are still set.
  entries_ = project.open ? ListAddresses(project) : std::vector<AddressEntry>{};
  // clear() drops the header labels too, so they are set again after it.
  model_->clear();
  QStringList headers;
  for (const std::string& column : AddressColumns()) headers << FromUtf8(column);
  model_->setHorizontalHeaderLabels(headers);
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::vector<std::string> cells = AddressCells(entries_[i]);
    QList<QStandardItem*> row;
    for (size_t column = 0; column < cells.size(); ++column) {
      const QString text = FromUtf8(cells[column]);
      auto* item = new QStandardItem(text);
      // Every cell carries its sort key and its entry's index; column 0's index is the one read
      // back for references and export.
      item->setData(SortKey(entries_[i], int(column), text), kSortRole);
      item->setData(qulonglong(i), kEntryRole);
      row << item;
    }
    model_->appendRow(row);
  }
  // Columns are sized to their contents after each rebuild.
  table_->resizeColumnsToContents();
}

// Only the rows the filter leaves are written, in the order the table shows them.
void AddressDock::ExportCsv() {
  const QString path = asker_->SaveFileName(this, tr("导出地址表"), tr("CSV 文件 (*.csv)"),
                                            nullptr);
  // An empty path means the file dialog was cancelled.
  if (path.isEmpty()) return;
  std::vector<AddressEntry> shown;
  for (int row = 0; row < proxy_->rowCount(); ++row) {
    const size_t index = proxy_->index(row, 0).data(kEntryRole).toULongLong();
    if (index < entries_.size()) shown.push_back(entries_[index]);
  }
  const std::string csv = AddressListCsv(shown);
  // The path is encoded for the file system before the overwrite check and the write.
  const std::string local = QFile::encodeName(path).toStdString();
  // A path naming the open project's file is refused and reported, and nothing is written.
  if (Status st = RefuseOverwritingProject(local, QFile::encodeName(document_.path()).toStdString()); !st) {
    asker_->Inform(this, QMessageBox::Warning, tr("导出地址表"), FromUtf8(st.error()));
    return;
  }
  // The CSV bytes are written through WriteFileAtomically; a failure is reported as critical.
  if (Status st = WriteFileAtomically(local, std::span(reinterpret_cast<const uint8_t*>(csv.data()), csv.size()));
      !st) {
    asker_->Inform(this, QMessageBox::Critical, tr("导出地址表"), FromUtf8(st.error()));
  }
}

}  // namespace pv570
