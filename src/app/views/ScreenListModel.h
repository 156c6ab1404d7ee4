// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document's screens as a table: the number and the description of each,
// in the project's order. It tells its views only the rows that changed.

#include <QAbstractTableModel>
#include <string>
#include <utility>
#include <vector>

namespace pv570 {

class EditorDocument;

class ScreenListModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kNumber, kDescription, kColumns };

  explicit ScreenListModel(EditorDocument& document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // Takes the screens in again; rows that did not change stay as they are.
  void Follow();

  EditorDocument& document_;
  std::vector<std::pair<uint16_t, std::string>> rows_;  // number, description (GBK)
};

}  // namespace pv570
