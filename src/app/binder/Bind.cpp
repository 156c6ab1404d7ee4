// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/binder/Bind.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/widgets/NumSpinBox.h"
#include "core/text/Gbk.h"

namespace pv570 {

void Show(NumSpinBox* box, const NumField& field, uint8_t protocolCode) {
  box->setHexMode(field.base == NumBase::Hex, protocolCode);
  box->setOctalMode(field.base == NumBase::Octal);
  box->setSignedMode(field.base == NumBase::Signed);
  box->setRange(double(field.minimum), double(field.maximum));
  // A focused box keeps what the user is typing unless the model's value differs.
  if (!box->hasFocus() || box->value() != field.value) box->setValue(field.value);
  // An enabled field still greys out when its range holds a single value; for example, minimum 3
  // and maximum 3 gives nothing to choose.
  if (field.enabled) box->setEnabled(field.minimum < field.maximum);
  else box->setEnabled(false);
  box->setVisible(field.shown);
}

void Show(QCheckBox* box, const CheckField& field) {
  const QSignalBlocker quiet(box);
  box->setChecked(field.checked);
  box->setEnabled(field.enabled);
  box->setVisible(field.shown);
}

void Show(QComboBox* box, const ChoiceField& field) {
  const QSignalBlocker quiet(box);
  // The entries are compared with the items one by one. A box with 3 items and a field with 4
  // entries is rebuilt, while an identical list is kept as it is.
  bool same = box->count() == int(field.entries.size());
  for (int i = 0; same && i < box->count(); ++i) {
    same = box->itemText(i) == QString::fromStdString(field.entries[size_t(i)]);
  }
  if (!same) {
    box->clear();
    for (const std::string& entry : field.entries) box->addItem(QString::fromStdString(entry));
  }
  // The choice is set on every call, even when the items were kept.
  box->setCurrentIndex(field.chosen);
  box->setEnabled(field.enabled);
  box->setVisible(field.shown);
}

void Show(QButtonGroup* group, const ChoiceField& field) {
  // The group announces its buttons' changes itself.
  const QSignalBlocker quietGroup(group);
  for (QAbstractButton* button : group->buttons()) {
    const QSignalBlocker quiet(button);
    button->setChecked(group->id(button) == field.chosen);
  }
}

void Show(QLineEdit* edit, const TextField& field) {
  const QSignalBlocker quiet(edit);
  const QString text = QString::fromStdString(GbkToUtf8Lossy(field.text));
  // Setting identical text would move a typing user's cursor to the end.
  if (edit->text() != text) edit->setText(text);
  edit->setEnabled(field.enabled);
  edit->setVisible(field.shown);
}

}  // namespace pv570
