#pragma once
// The function key's page ("功能键属性"): position, look, the key, and what
// it does. The action's sub-page sits in the frame below the action
// buttons: the screen jump's ("画面") or the coil/register one ("线圈").
// Every change goes through FunctionKeyForm and becomes one undo step.

#include <optional>

#include "app/pages/ComponentPage.h"
#include "core/forms/FunctionKeyForm.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace pv570 {

class NumSpinBox;

class FunctionKeyPage final : public ComponentPage {
  Q_OBJECT

 public:
  FunctionKeyPage(EditorDocument& document, QWidget* parent);
  void ShowPosition(int x, int y) override;

  const FunctionKeyForm* form() const { return form_ ? &*form_ : nullptr; }
  QGroupBox* jumpPage() const { return jumpPage_; }
  QGroupBox* coilPage() const { return coilPage_; }

 protected:
  void Load(const CBase& component, const Project& project) override;

 private:
  enum Field {
    kX, kY, kInverse, kDouble, kKey, kHand, kHidden, kPassword, kAction, kJumpTarget, kScreenNo,
    kStation, kArea, kAddress, kSubAddress, kSubType, kCoilOp, kValue, kFormat,
  };
  void ShowForm();
  template <class Fn>
  void Change(Field field, Fn&& change);
  void MakeJumpPage();
  void RoomyLayout(QGroupBox* place, QGroupBox* look, QGroupBox* key);
  void MakeCoilPage();

  std::optional<FunctionKeyForm> form_;
  NumSpinBox* x_ = nullptr;
  NumSpinBox* y_ = nullptr;
  QCheckBox* inverse_ = nullptr;
  QCheckBox* double_ = nullptr;
  QComboBox* key_ = nullptr;
  QCheckBox* hand_ = nullptr;
  QCheckBox* hidden_ = nullptr;
  QCheckBox* password_ = nullptr;
  QButtonGroup* action_ = nullptr;

  QGroupBox* jumpPage_ = nullptr;
  QButtonGroup* jumpTarget_ = nullptr;
  NumSpinBox* screenNo_ = nullptr;

  QGroupBox* coilPage_ = nullptr;
  NumSpinBox* station_ = nullptr;
  QComboBox* area_ = nullptr;
  NumSpinBox* address_ = nullptr;
  NumSpinBox* subAddress_ = nullptr;
  QComboBox* subType_ = nullptr;
  QLabel* subTypeLabel_ = nullptr;
  QButtonGroup* coilOp_ = nullptr;
  NumSpinBox* value_ = nullptr;
  QLabel* valueLabel_ = nullptr;
  QComboBox* format_ = nullptr;
  QLabel* formatLabel_ = nullptr;
};

}  // namespace pv570
