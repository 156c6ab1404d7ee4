// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/ScreenListView.h"

#include <QHeaderView>

#include "app/document/EditorDocument.h"
#include "app/views/ScreenListModel.h"

namespace pv570 {

// The model is parented to the view and follows the same document.
ScreenListView::ScreenListView(EditorDocument& document, QWidget* parent)
    : QTableView(parent), document_(document), model_(new ScreenListModel(document, this)) {
  setModel(model_);
  setAccessibleName(tr("画面列表"));
  // The description takes what the number leaves, so the list never
  // scrolls sideways.
  setColumnWidth(ScreenListModel::kNumber, 40);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->hide();
  // Rows are 18 pixels high.
  verticalHeader()->setDefaultSectionSize(18);
  setShowGrid(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Right-click raises `customContextMenuRequested` instead of a built-in menu.
  setContextMenuPolicy(Qt::CustomContextMenu);

  // `currentRowChanged` also fires when `ShowCurrent` moves the row to follow the document.
  // `following_` stops that from being sent back to the document through `Choose`.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    if (!following_) Choose(current.row());
  });
  // A click on the row that is already current changes no current row, so it is passed to `Choose`
  // separately.
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { Choose(index.row()); });
  // The menu opens one pixel below the pointer, at screen coordinates.
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { emit menuRequested(viewport()->mapToGlobal(pos) + QPoint(0, 1)); });
  // After the model has taken the change in.
  connect(&document_, &EditorDocument::changed, this, &ScreenListView::ShowCurrent);
  connect(&document_, &EditorDocument::currentScreenChanged, this, &ScreenListView::ShowCurrent);
  ShowCurrent();
}

// This is the model's root row count, one row per screen.
int ScreenListView::rowCount() const { return model_->rowCount(); }

QString ScreenListView::text(int row, int column) const { return model_->index(row, column).data().toString(); }

// A negative row or one past the screens, such as -1 from a click below the last row, leaves the
// document as it is.
void ScreenListView::Choose(int row) {
  if (row < 0 || size_t(row) >= document_.project().screens.size()) {
    // A click beside the rows keeps the current screen.
    ShowCurrent();
    return;
  }
  document_.SetCurrentScreen(size_t(row));
}

void ScreenListView::ShowCurrent() {
  // With no current screen, the selection is left untouched.
  if (!document_.currentScreen()) return;
  following_ = true;
  // The document's current screen index is taken as the row.
  const QModelIndex current = model_->index(document_.project().currentIndex, ScreenListModel::kNumber);
  // The current index is set only when it differs, so no needless `currentRowChanged` is emitted.
  // `selectRow` then makes sure the row is highlighted.
  if (current != currentIndex()) setCurrentIndex(current);
  selectRow(current.row());
  // Cleared again so that later user moves reach `Choose`.
  following_ = false;
}

}  // namespace pv570
