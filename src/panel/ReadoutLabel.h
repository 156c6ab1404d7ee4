// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that shows a changing reading under a fixed caption: the panel's
// state under its LCD, the editor's protocol and image size panes. A screen
// reader hears the caption as the label's name and the reading as its
// description, always the one shown.

#include <QLabel>

namespace pv570 {

class ReadoutLabel : public QLabel {
  Q_OBJECT

 public:
  ReadoutLabel(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace pv570
