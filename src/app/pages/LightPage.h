#pragma once
// The indicator light's page ("指示灯属性"): position, double size, shape
// and logic, and the coil it shows. Every change goes through LightForm
// and becomes one undo step.

#include <memory>
#include <optional>

#include "app/pages/ComponentPage.h"
#include "core/forms/LightForm.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace pv570 {

class NumSpinBox;

class LightPage final : public ComponentPage {
  Q_OBJECT

 public:
  LightPage(EditorDocument& document, QWidget* parent);
  void ShowPosition(int x, int y) override;

  // The form as the page shows it (for tests).
  const LightForm* form() const { return form_ ? &*form_ : nullptr; }

 protected:
  void Load(const CBase& component, const Project& project) override;

 private:
  enum Field { kX, kY, kDouble, kShape, kLogic, kStation, kArea, kAddress, kSubAddress, kOffset, kSubType };
  void ShowForm();
  // Applies a change to the form and makes it one undo step.
  template <class Fn>
  void Change(Field field, Fn&& change);

  std::optional<LightForm> form_;
  NumSpinBox* x_ = nullptr;
  NumSpinBox* y_ = nullptr;
  QCheckBox* double_ = nullptr;
  QComboBox* shape_ = nullptr;
  QComboBox* logic_ = nullptr;
  NumSpinBox* station_ = nullptr;
  QComboBox* area_ = nullptr;
  NumSpinBox* address_ = nullptr;
  NumSpinBox* subAddress_ = nullptr;
  NumSpinBox* offset_ = nullptr;
  QLabel* offsetLabel_ = nullptr;
  QComboBox* subType_ = nullptr;
  QLabel* subTypeLabel_ = nullptr;
};

}  // namespace pv570
