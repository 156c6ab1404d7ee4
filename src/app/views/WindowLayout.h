// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user left the window's parts: the docks and tool bars (docked
// where or floating, shown or not) and the split between the canvas and
// the page area. Read once the window has all its parts, written as it
// closes, in the editor's settings file (nothing without one).

#include <QString>

class QMainWindow;
class QSplitter;

namespace pv570 {

class WindowLayout {
 public:
  WindowLayout(QMainWindow& window, QSplitter& split, QString settingsFile);

  void Restore();
  void Save() const;

 private:
  QMainWindow& window_;
  QSplitter& split_;
  QString settingsFile_;
};

}  // namespace pv570
