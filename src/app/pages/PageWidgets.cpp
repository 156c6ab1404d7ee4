/*
 * Builds captioned controls at fixed pixel places on a page. Each helper makes its control as a
 * child of `parent`, gives it the shared row height, and sets the caption as its accessible name.
 * For boxed controls, the label takes x to x + labelWidth and the box starts right after it. The
 * box is made before its label so that the label can be set as its buddy, and callers get that
 * label back only through a non-null out-pointer.
 */
#include "app/pages/PageWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/widgets/NumSpinBox.h"
#include "core/components/CBase.h"

namespace pv570 {
namespace {

// Every control and label made here is this tall, so a label and its box line up on one row.
constexpr int kRowHeight = 22;

QLabel* AddLabel(QWidget* parent, const QString& caption, int x, int y, int width, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(x, y, width, kRowHeight);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// The box starts at x + labelWidth: x = 10 with labelWidth = 60 puts it at 70. `*label` is written
// only when a pointer is given.
NumSpinBox* AddNumber(QWidget* parent, const QString& caption, int x, int y, int labelWidth, int boxWidth,
                      QLabel** label) {
  auto* box = new NumSpinBox(parent);
  box->setGeometry(x + labelWidth, y, boxWidth, kRowHeight);
  box->setAccessibleName(caption);
  QLabel* made = AddLabel(parent, caption, x, y, labelWidth, box);
  if (label) *label = made;
  return box;
}

QComboBox* AddCombo(QWidget* parent, const QString& caption, int x, int y, int labelWidth, int boxWidth,
                    QLabel** label) {
  auto* box = new QComboBox(parent);
  box->setGeometry(x + labelWidth, y, boxWidth, kRowHeight);
  box->setAccessibleName(caption);
  QLabel* made = AddLabel(parent, caption, x, y, labelWidth, box);
  if (label) *label = made;
  return box;
}

QLineEdit* AddLineEdit(QWidget* parent, const QString& caption, int x, int y, int labelWidth, int boxWidth) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x + labelWidth, y, boxWidth, kRowHeight);
  edit->setAccessibleName(caption);
  AddLabel(parent, caption, x, y, labelWidth, edit);
  return edit;
}

QCheckBox* AddCheck(QWidget* parent, const QString& caption, int x, int y, int width) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(x, y, width, kRowHeight);
  box->setAccessibleName(caption);
  return box;
}

// The id is what `group` reports for this button when it is checked.
QRadioButton* AddRadio(QWidget* parent, QButtonGroup* group, int id, const QString& caption, int x, int y,
                       int width) {
  auto* button = new QRadioButton(caption, parent);
  button->setGeometry(x, y, width, kRowHeight);
  button->setAccessibleName(caption);
  group->addButton(button, id);
  return button;
}

}  // namespace pv570
