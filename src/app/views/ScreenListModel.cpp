// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/ScreenListModel.h"

#include "app/document/EditorDocument.h"
#include "core/text/Gbk.h"

namespace pv570 {

ScreenListModel::ScreenListModel(EditorDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
  // Every document change runs `Follow`, which compares the screens with the copied rows.
  connect(&document_, &EditorDocument::changed, this, &ScreenListModel::Follow);
  Follow();
}

void ScreenListModel::Follow() {
  const auto& screens = document_.project().screens;
  // When the number of screens differs, the whole model is reset rather than rows inserted or
  // removed. When it is the same, each row is compared. For example, if only the second of three
  // descriptions changed, `dataChanged` is emitted for row 1 alone, covering both columns.
  if (screens.size() != rows_.size()) {
    beginResetModel();
    rows_.clear();
    for (const CMainView& s : screens) rows_.emplace_back(s.number, s.description);
    endResetModel();
    return;
  }
  for (size_t i = 0; i < screens.size(); ++i) {
    std::pair<uint16_t, std::string> now{screens[i].number, screens[i].description};
    if (rows_[i] == now) continue;
    rows_[i] = std::move(now);
    emit dataChanged(index(int(i), kNumber), index(int(i), kDescription));
  }
}

// The model is a flat table: only the invisible root has rows or columns.
int ScreenListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ScreenListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ScreenListModel::data(const QModelIndex& index, int role) const {
  // Only the display role has data. An index past the copied rows yields an empty QVariant.
  if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= rows_.size()) return {};
  const auto& [number, description] = rows_[size_t(index.row())];
  // The number is shown with a leading space.
  if (index.column() == kNumber) return QStringLiteral(" %1").arg(number);
  // Descriptions are kept in GBK and converted to UTF-8 only for display. The lossy conversion
  // never fails on bad bytes.
  return QString::fromStdString(GbkToUtf8Lossy(description));
}

QVariant ScreenListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Any section other than the number's gets the description header.
  return section == kNumber ? tr("画面") : tr("描述");
}

}  // namespace pv570
