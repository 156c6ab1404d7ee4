#pragma once
// The dynamic text page ("动态文本属性"): position and look, the PLC
// address as on the register page, "有符号数", "模式:", "设定", and the
// text grid of 64 rows in the "显示文本" group. Each change, a cell stored
// from the grid's edits included, goes through the DynamicTextForm and is
// one undo step; typing into one cell merges.

#include <memory>
#include <optional>

#include "app/pages/ComponentPage.h"
#include "core/forms/DynamicTextForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace pv570 {

class NumSpinBox;
class TextGridWidget;

class DynamicTextPage final : public ComponentPage {
  Q_OBJECT

 public:
  DynamicTextPage(EditorDocument& document, QWidget* parent);
  void ShowPosition(int x, int y) override;
  TextGridWidget* grid() const { return grid_; }

 protected:
  void Load(const CBase& component, const Project& project) override;

 private:
  enum Field {
    kX, kY, kDoubleSize, kInverse, kStation, kArea, kAddress, kSubAddress, kSubType, kSigned, kMode, kSettable,
    kCells,  // + row x 2 + column: each cell is a field of its own
  };
  template <class Apply>
  void Change(int field, Apply apply);
  void ShowForm();
  void OnCellChosen(int row, int column);
  void OnValueTyped();
  void OnTextTyped(const QString& text);
  void OnNumber(NumSpinBox* box, Field field, void (DynamicTextForm::*set)(int64_t));
  void OnCheck(QCheckBox* box, Field field, void (DynamicTextForm::*set)(bool));
  void OnChoice(QComboBox* box, Field field, void (DynamicTextForm::*set)(int));

  std::optional<DynamicTextForm> form_;
  std::unique_ptr<CBase> loaded_;
  uint8_t protocol_ = 0;
  bool committing_ = false;
  NumSpinBox* x_;
  NumSpinBox* y_;
  QCheckBox* doubleSize_;
  QCheckBox* inverse_;
  QCheckBox* settable_;
  NumSpinBox* station_;
  QCheckBox* signed_;
  QComboBox* area_;
  NumSpinBox* address_;
  NumSpinBox* subAddress_;
  QComboBox* subType_;
  QLabel* subTypeLabel_;
  QButtonGroup* mode_;
  TextGridWidget* grid_;
};

}  // namespace pv570
