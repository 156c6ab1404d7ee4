#pragma once
// The register page ("寄存器属性"): position and look, digits and decimals,
// sign and mode, the PLC address, "设  定"/"加  密", and the input and
// engineering limits. Each change goes through the RegisterForm, which
// applies the page's rules; the copy it gives is one undo step, and the
// page shows what the form answers at once.

#include <memory>
#include <optional>

#include "app/pages/ComponentPage.h"
#include "core/forms/RegisterForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace pv570 {

class NumSpinBox;

class RegisterPage final : public ComponentPage {
  Q_OBJECT

 public:
  RegisterPage(EditorDocument& document, QWidget* parent);
  void ShowPosition(int x, int y) override;

 protected:
  void Load(const CBase& component, const Project& project) override;

 private:
  enum Field {
    kX, kY, kDoubleSize, kInverse, kDigits, kDecimals, kSigned, kMode, kStation, kArea, kAddress,
    kSubAddress, kRegCount, kSubType, kSettable, kPassword, kLimitsOn, kDataMode, kInputHigh, kInputLow,
    kEngHigh, kEngLow,
  };
  template <class Apply>
  void Change(Field field, Apply apply);
  void ShowForm();
  void OnNumber(NumSpinBox* box, Field field, void (RegisterForm::*set)(int64_t));
  void OnCheck(QCheckBox* box, Field field, void (RegisterForm::*set)(bool));
  void OnChoice(QComboBox* box, Field field, void (RegisterForm::*set)(int));

  std::optional<RegisterForm> form_;
  uint8_t protocol_ = 0;
  NumSpinBox* x_;
  NumSpinBox* y_;
  QCheckBox* doubleSize_;
  QCheckBox* inverse_;
  NumSpinBox* digits_;
  NumSpinBox* decimals_;
  QCheckBox* signed_;
  QButtonGroup* mode_;
  NumSpinBox* station_;
  QComboBox* area_;
  NumSpinBox* address_;
  NumSpinBox* subAddress_;
  NumSpinBox* regCount_;
  QLabel* regCountLabel_;
  QComboBox* subType_;
  QLabel* subTypeLabel_;
  QCheckBox* settable_;
  QCheckBox* password_;
  QCheckBox* limitsOn_;
  QComboBox* dataMode_;
  NumSpinBox* inputHigh_;
  NumSpinBox* inputLow_;
  NumSpinBox* engHigh_;
  NumSpinBox* engLow_;
};

}  // namespace pv570
