// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one QApplication of the panel window tests, on the offscreen platform.

#include <QApplication>
#include <cstdlib>

namespace pv570::test {

inline QApplication& PanelApp() {
  static int argc = 1;
  static char name[] = "test_panel";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace pv570::test
