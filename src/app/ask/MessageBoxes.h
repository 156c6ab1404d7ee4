// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our message boxes name their buttons themselves, in the interface's
// language, so that "确定" never shows as "OK" in Chinese whether or not
// Qt's own translation is installed.

#include <QMessageBox>
#include <QString>

namespace pv570 {

// Gives the standard buttons the box holds (OK, Cancel, Save, Discard) our
// texts; other buttons keep theirs.
void NameStandardButtons(QMessageBox& box);

// A modal box with one button, "确定".
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);

}  // namespace pv570
