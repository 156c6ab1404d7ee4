#pragma once
// The screen properties page: the current screen's description and the
// screens its up and down keys lead to. Each field's typing is one undo step.

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace pv570 {

class EditorDocument;
class NumSpinBox;

class ScreenPage final : public QGroupBox {
  Q_OBJECT

 public:
  explicit ScreenPage(EditorDocument& document, QWidget* parent = nullptr);

  // Shows the current screen's fields.
  void Fill();

  QLineEdit* descriptionEdit() const { return description_; }
  NumSpinBox* upBox() const { return up_; }
  NumSpinBox* downBox() const { return down_; }
  QLabel* titleLabel() const { return title_; }

 private:
  enum class Field { None, Description, Up, Down };
  void Push(Field field);

  EditorDocument& document_;
  QLabel* title_;
  QLineEdit* description_;
  NumSpinBox* up_;
  NumSpinBox* down_;
  bool filling_ = false;
};

}  // namespace pv570
