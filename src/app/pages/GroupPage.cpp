// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/GroupPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <utility>

#include "app/document/EditorDocument.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/GroupEdits.h"

namespace pv570 {
namespace {

// Tells the two position boxes apart, so typing goes on as one step only while it stays in the
// same box.
enum Field { kX, kY };

}  // namespace

GroupPage::GroupPage(EditorDocument& document, QWidget* parent) : QGroupBox(parent), document_(document) {
  setTitle(tr("多个部件"));
  setAccessibleName(title());
  summary_ = new QLabel(this);
  summary_->setAccessibleName(tr("所选部件"));
  x_ = new NumSpinBox(this);
  y_ = new NumSpinBox(this);
  // The range keeps the box's top-left corner on the LCD; MoveGroup clamps the rest of the box.
  x_->setRange(0, kLcdWidth - 1);
  y_->setRange(0, kLcdHeight - 1);
  x_->setAccessibleName(tr("X"));
  y_->setAccessibleName(tr("Y"));
  doubleSize_ = new QCheckBox(tr("倍角"), this);
  inverse_ = new QCheckBox(tr("反相"), this);
  for (QCheckBox* box : {doubleSize_, inverse_}) box->setAccessibleName(box->text());

  auto* position = new QHBoxLayout;
  position->addWidget(new QLabel(tr("X"), this));
  position->addWidget(x_);
  position->addSpacing(12);
  position->addWidget(new QLabel(tr("Y"), this));
  position->addWidget(y_);
  position->addStretch();
  auto* flags = new QHBoxLayout;
  flags->addWidget(doubleSize_);
  flags->addWidget(inverse_);
  flags->addStretch();
  auto* form = new QFormLayout(this);
  form->addRow(summary_);
  form->addRow(tr("外框位置(点)"), position);
  form->addRow(tr("特性"), flags);
  // Every caption is named by its own text; the summary keeps its fixed name because its text
  // changes with the selection.
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label != summary_) label->setAccessibleName(label->text());
  }

  // setValue in Fill also sends valueChanged; Move returns early while filling_ is set, so showing
  // a value makes no step.
  connect(x_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Move(kX, v); });
  connect(y_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Move(kY, v); });
  // A click sets the field on every member unless every member has it on
  // already, whatever the box's partly checked state would step to.
  connect(doubleSize_, &QCheckBox::clicked, this, [this] { SetFlag(GroupFlag::DoubleSize); });
  connect(inverse_, &QCheckBox::clicked, this, [this] { SetFlag(GroupFlag::Inverse); });
  // A new selection ends the typing step, so the next typed value starts a step of its own.
  connect(&document_, &EditorDocument::selectionChanged, this, [this] { typingField_ = -1; });
}

void GroupPage::Fill() {
  const CMainView* screen = document_.currentScreen();
  if (!screen) return;
  filling_ = true;
  // The box around the selected members, in dots, gives the summary's size and the position boxes'
  // values.
  const Rect box = GroupDotBox(*screen, document_.selection());
  summary_->setText(tr("已选 %1 个部件，外框 %2 x %3 点")
                        .arg(document_.SelectedComponents().size())
                        .arg(box.width())
                        .arg(box.height()));
  // A box being typed into keeps its text while it says what the project
  // holds; a move the LCD's edge cut short shows where the box really is.
  for (auto [edit, value] : {std::pair{x_, box.left}, std::pair{y_, box.top}}) {
    // A focused box showing 12 while the project holds 12 keeps its text; if the LCD's edge
    // stopped the box at 10, it shows 10.
    if (!edit->hasFocus() || edit->value() != value) edit->setValue(value);
  }
  ShowFlag(doubleSize_, GroupFlag::DoubleSize);
  ShowFlag(inverse_, GroupFlag::Inverse);
  filling_ = false;
}

void GroupPage::ShowFlag(QCheckBox* box, GroupFlag flag) {
  // Shown when every member has the field; partly checked when they differ.
  bool all = true;
  int on = 0;
  const auto members = document_.SelectedComponents();
  for (const CBase* c : members) {
    all = all && HasGroupFlag(*c, flag);
    on += (flag == GroupFlag::DoubleSize ? c->doubleSize : c->inverse) != 0;
  }
  box->setEnabled(all);
  // With 3 members and 1 of them on, the box is partly checked; with 0 it is unchecked, with 3
  // checked.
  box->setCheckState(on == 0 ? Qt::Unchecked : on == int(members.size()) ? Qt::Checked : Qt::PartiallyChecked);
}

void GroupPage::Move(int field, qint64 value) {
  const CMainView* screen = document_.currentScreen();
  if (filling_ || !screen) return;
  const Rect box = GroupDotBox(*screen, document_.selection());
  // Only the typed axis moves: with the box's left at 10 and 25 typed into X, the offset is (15,
  // 0).
  const Point offset = field == kX ? Point{int32_t(value) - box.left, 0} : Point{0, int32_t(value) - box.top};
  if (typingField_ != field) {
    typingField_ = field;
    // Switching to the other box takes a new gesture key, so typing in X and then in Y gives two
    // steps.
    typingKey_ = document_.NewGestureKey();
  }
  (void)document_.Apply(MoveGroup(*screen, document_.selection(), offset), tr("移动部件"), typingKey_);
  // A clamped move shows where the box really is.
  if (!document_.HasComponentSelection()) return;
  const Rect now = GroupDotBox(*screen, document_.selection());
  // Fill runs only when the clamped box ended somewhere other than the typed value.
  if ((field == kX ? now.left : now.top) != value) Fill();
}

void GroupPage::SetFlag(GroupFlag flag) {
  const CMainView* screen = document_.currentScreen();
  if (!screen) return;
  // A click ends any typing step, so the next typed position is a step of its own.
  typingField_ = -1;
  bool on = false;
  for (const CBase* c : document_.SelectedComponents()) {
    // Any member with the field off makes `on` true and sets it on every member; only when all
    // have it on does the click turn it off for all.
    on = on || (flag == GroupFlag::DoubleSize ? c->doubleSize : c->inverse) == 0;
  }
  (void)document_.Apply(SetGroupFlag(*screen, document_.selection(), flag, on), tr("修改部件"));
}

}  // namespace pv570
