#pragma once
// The page of the bar graph and the trend graph: one page in two forms,
// "棒状图属性" with the bar's direction and "趋势图属性" with the trend's
// sampling. Every change goes through BarTrendForm and becomes one undo
// step.

#include <optional>

#include "app/pages/ComponentPage.h"
#include "core/forms/BarTrendForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace pv570 {

class NumSpinBox;

class BarTrendPage final : public ComponentPage {
  Q_OBJECT

 public:
  BarTrendPage(EditorDocument& document, QWidget* parent);
  void ShowPosition(int x, int y) override;

  const BarTrendForm* form() const { return form_ ? &*form_ : nullptr; }

 protected:
  void Load(const CBase& component, const Project& project) override;

 private:
  enum Field {
    kX, kY, kWidth, kHeight, kStation, kArea, kAddress, kSubAddress, kRegCount, kSubType, kMode, kSigned,
    kFullScale, kZeroScale, kDirection, kPoints, kInterval,
  };
  void ShowForm();
  template <class Fn>
  void Change(Field field, Fn&& change);

  std::optional<BarTrendForm> form_;
  NumSpinBox* x_ = nullptr;
  NumSpinBox* y_ = nullptr;
  NumSpinBox* width_ = nullptr;
  NumSpinBox* height_ = nullptr;
  NumSpinBox* station_ = nullptr;
  QComboBox* area_ = nullptr;
  NumSpinBox* address_ = nullptr;
  NumSpinBox* subAddress_ = nullptr;
  NumSpinBox* regCount_ = nullptr;
  QLabel* regCountLabel_ = nullptr;
  QComboBox* subType_ = nullptr;
  QLabel* subTypeLabel_ = nullptr;
  QButtonGroup* mode_ = nullptr;
  QCheckBox* signed_ = nullptr;
  NumSpinBox* fullScale_ = nullptr;
  NumSpinBox* zeroScale_ = nullptr;
  QComboBox* direction_ = nullptr;
  QLabel* directionLabel_ = nullptr;
  NumSpinBox* points_ = nullptr;
  QLabel* pointsLabel_ = nullptr;
  QLabel* pointsUnit_ = nullptr;
  NumSpinBox* interval_ = nullptr;
  QLabel* intervalLabel_ = nullptr;
  QLabel* intervalUnit_ = nullptr;
};

}  // namespace pv570
