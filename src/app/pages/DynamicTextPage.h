// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dynamic text page ("动态文本属性"): position and look, the PLC
// address as on the register page, "有符号数", "模式:", "设定", and the
// text grid of 64 rows in the "显示文本" group. Each change, a cell stored
// from the grid's edits included, goes through the DynamicTextForm and is
// one undo step; typing into one cell merges.

#include "app/pages/ComponentPage.h"
#include "core/forms/DynamicTextForm.h"

namespace pv570 {

class TextGridWidget;

class DynamicTextPage final : public FormPage<DynamicTextForm, CDynamic> {
  Q_OBJECT

 public:
  DynamicTextPage(EditorDocument& document, QWidget* parent);
  TextGridWidget* grid() const { return grid_; }

 protected:
  void Shown() override;

 private:
  // Each cell is a field of its own: kCells + row x 2 + column, past the
  // table's rows.
  static constexpr int kCells = 1000;
  void OnCellChosen(int row, int column);
  void OnValueTyped();
  void OnTextTyped(const QString& text);

  TextGridWidget* grid_;
};

}  // namespace pv570
