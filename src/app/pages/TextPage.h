#pragma once
// The text page ("文本属性"): X, Y, "倍角", "反相" and "文字串:". Each
// change goes through the TextForm; the copy it gives is one undo step.

#include <memory>
#include <optional>

#include "app/pages/ComponentPage.h"
#include "core/forms/TextForm.h"

class QCheckBox;
class QLineEdit;

namespace pv570 {

class NumSpinBox;

class TextPage final : public ComponentPage {
  Q_OBJECT

 public:
  TextPage(EditorDocument& document, QWidget* parent);
  void ShowPosition(int x, int y) override;

 protected:
  void Load(const CBase& component, const Project& project) override;

 private:
  enum Field { kX, kY, kDoubleSize, kInverse, kText };
  template <class Apply>
  void Change(Field field, Apply apply);
  void ShowForm();
  void OnTextEdited(const QString& text);

  std::optional<TextForm> form_;
  uint8_t protocol_ = 0;
  NumSpinBox* x_;
  NumSpinBox* y_;
  QCheckBox* doubleSize_;
  QCheckBox* inverse_;
  QLineEdit* text_;
};

}  // namespace pv570
