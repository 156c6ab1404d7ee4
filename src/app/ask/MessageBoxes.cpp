// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ask/MessageBoxes.h"

#include <QCoreApplication>
#include <QPushButton>

namespace pv570 {

// Buttons the box does not hold are left untouched, so one table serves boxes with any mix of
// these buttons.
void NameStandardButtons(QMessageBox& box) {
  struct Name {
    QMessageBox::StandardButton button;
    const char* text;
  };
  // The asker's context holds their English texts.
  static constexpr Name kNames[] = {{QMessageBox::Ok, QT_TRANSLATE_NOOP("pv570::QtAsker", "确定")},
                                    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("pv570::QtAsker", "取消")},
                                    {QMessageBox::Save, QT_TRANSLATE_NOOP("pv570::QtAsker", "保存(&S)")},
                                    {QMessageBox::Discard, QT_TRANSLATE_NOOP("pv570::QtAsker", "不保存(&N)")}};
  for (const Name& name : kNames) {
    if (QAbstractButton* button = box.button(name.button)) {
      // QT_TRANSLATE_NOOP only marks the texts; the lookup happens here, under the same context,
      // when each box is built.
      button->setText(QCoreApplication::translate("pv570::QtAsker", name.text));
    }
  }
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  // A box built with only Ok has no Cancel, Save or Discard for the naming step to find.
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  NameStandardButtons(box);
  box.exec();
}

}  // namespace pv570
