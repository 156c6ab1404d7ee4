// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows what the forms rules answer on the page's widgets. None of these
// announce a change: filling a page makes no edits, so a page may react to
// every state change of its controls (a click, a key, a screen reader's
// toggle) without hearing its own. A field the user is
// typing into keeps its text while the value it shows is unchanged.

#include <QButtonGroup>

#include "core/forms/FieldState.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace pv570 {

class NumSpinBox;

void Show(NumSpinBox* box, const NumField& field, uint8_t protocolCode);
void Show(QCheckBox* box, const CheckField& field);
void Show(QComboBox* box, const ChoiceField& field);
// A radio group: button ids are the choice numbers.
void Show(QButtonGroup* group, const ChoiceField& field);
void Show(QLineEdit* edit, const TextField& field);

// Calls `chosen(id)` when a button of the radio group becomes the checked
// one, however it does: a click, a key, or a screen reader's toggle.
template <class Chosen>
void OnChosen(QButtonGroup* group, QObject* context, Chosen chosen) {
  QObject::connect(group, &QButtonGroup::idToggled, context, [chosen](int id, bool on) {
    if (on) chosen(id);
  });
}

}  // namespace pv570
