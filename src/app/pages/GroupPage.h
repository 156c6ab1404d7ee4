// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page of a selection of several components: how many, the box around
// them in dots, and the fields they share: the box's position (moving every
// member by the same offset, clamped to the LCD) and double size and
// inverse where every member has them. Each change is one step for every
// member; typing into one position box goes on as one step.

#include <QGroupBox>

class QCheckBox;
class QLabel;

namespace pv570 {

class EditorDocument;
class NumSpinBox;
enum class GroupFlag;

class GroupPage final : public QGroupBox {
  Q_OBJECT

 public:
  explicit GroupPage(EditorDocument& document, QWidget* parent = nullptr);

  // Shows the selection's count, box and shared fields.
  void Fill();

  QLabel* summary() const { return summary_; }
  NumSpinBox* xBox() const { return x_; }
  NumSpinBox* yBox() const { return y_; }
  QCheckBox* doubleSizeBox() const { return doubleSize_; }
  QCheckBox* inverseBox() const { return inverse_; }

 private:
  void Move(int field, qint64 value);
  void SetFlag(GroupFlag flag);
  void ShowFlag(QCheckBox* box, GroupFlag flag);

  EditorDocument& document_;
  QLabel* summary_;
  NumSpinBox* x_;
  NumSpinBox* y_;
  QCheckBox* doubleSize_;
  QCheckBox* inverse_;
  // The step typing into a position box goes on with, and its field.
  int typingKey_ = 0;
  int typingField_ = -1;
  bool filling_ = false;
};

}  // namespace pv570
