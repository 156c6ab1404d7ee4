// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The address list dock: every PLC address the project reads or writes
// (core/check/AddressList.h) in a table that sorts by any column (numbers
// as numbers), filters on any text, and exports the rows it shows as CSV.
// Kept current while it is shown.

#include <QDockWidget>
#include <memory>
#include <vector>

#include "core/check/AddressList.h"

class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace pv570 {

class Asker;
class EditorDocument;

class AddressDock final : public QDockWidget {
  Q_OBJECT

 public:
  AddressDock(EditorDocument& document, std::shared_ptr<Asker> asker, QWidget* parent = nullptr);

  QTableView* table() const { return table_; }
  QLineEdit* filter() const { return filter_; }
  QSortFilterProxyModel* rows() const { return proxy_; }
  QPushButton* exportButton() const { return export_; }
  void Refresh();
  // The rows as shown (filtered and sorted) as CSV, to a file the user
  // names; a failed write is reported and leaves no partial file.
  void ExportCsv();

 signals:
  // 查找引用 on a row.
  void referencesRequested(const pv570::AddressEntry& entry);

 private:
  EditorDocument& document_;
  std::shared_ptr<Asker> asker_;
  std::vector<AddressEntry> entries_;
  QStandardItemModel* model_ = nullptr;
  QSortFilterProxyModel* proxy_ = nullptr;
  QTableView* table_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QPushButton* export_ = nullptr;
  bool stale_ = true;
};

}  // namespace pv570
