/*
 * Makes the component pages' controls, each parented to the given widget, placed at a fixed
 * rectangle and given an accessible name. Number boxes and choice boxes carry no text of their
 * own, so they can also get a separate caption label placed at its own rectangle and made the
 * control's buddy; the label can be handed back to the caller. Group boxes, check boxes and radio
 * buttons show their text themselves and take it as their name. Each radio button joins a button
 * group under a choice number.
 */
#include "app/pages/FieldControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "app/widgets/NumSpinBox.h"
#include "core/components/CBase.h"

namespace pv570 {
namespace {

template <class Control>
void Name(Control* control, QWidget* parent, const QString& name, QRect labelAt, QLabel** label) {
  control->setAccessibleName(name);
  // A null `labelAt` (the default) means no caption: the control is only named.
  if (labelAt.isNull()) return;
  QLabel* caption = MakeCaption(parent, name, labelAt);
  caption->setBuddy(control);
  // The caption's pointer is handed back only when the caller passed somewhere to put it.
  if (label) *label = caption;
}

}  // namespace

QGroupBox* MakeGroup(QWidget* parent, const QString& title, QRect at) {
  auto* group = new QGroupBox(title, parent);
  group->setGeometry(at);
  group->setAccessibleName(title);
  return group;
}

QLabel* MakeCaption(QWidget* parent, const QString& text, QRect at) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(at);
  return label;
}

NumSpinBox* MakeNumber(QWidget* parent, const QString& name, QRect at, QRect labelAt, QLabel** label) {
  auto* box = new NumSpinBox(parent);
  box->setGeometry(at);
  Name(box, parent, name, labelAt, label);
  return box;
}

QComboBox* MakeChoice(QWidget* parent, const QString& name, QRect at, QRect labelAt, QLabel** label) {
  auto* box = new QComboBox(parent);
  box->setGeometry(at);
  Name(box, parent, name, labelAt, label);
  return box;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& text, QRect at) {
  auto* box = new QCheckBox(text, parent);
  box->setGeometry(at);
  box->setAccessibleName(text);
  return box;
}

QRadioButton* MakeRadio(QButtonGroup* group, QWidget* parent, const QString& text, int id, QRect at) {
  auto* button = new QRadioButton(text, parent);
  button->setGeometry(at);
  button->setAccessibleName(text);
  // `id` is the number the group answers for this button when it is checked.
  group->addButton(button, id);
  return button;
}

}  // namespace pv570
