// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a page's controls by their accessible names, as a screen reader
// would, and placing components through the editor's own commands.

#include <QWidget>
#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/binder/TextGridWidget.h"
#include "app/pages/ComponentPage.h"
#include "core/components/ComponentKind.h"

namespace pv570::test {

template <class T>
T* Named(QWidget* page, const char* name) {
  for (T* widget : page->findChildren<T*>()) {
    if (widget->accessibleName() == QString::fromUtf8(name)) return widget;
  }
  ADD_FAILURE() << "no control named " << name;
  return nullptr;
}

// A window with a new project of the protocol, shown and active, with one
// component of the kind placed at the canvas point and selected.
struct PageFixture : EditorFixture {
  PageFixture(uint8_t protocol, ComponentKind kind, QPoint at);
  ComponentPage* page = nullptr;
  // The selected component (the head of the current screen).
  const CBase& component();
  template <class T>
  const T& as() {
    return dynamic_cast<const T&>(component());
  }
  // The status bar's message.
  QString status();
  void Undo();
  int steps();
};

// Clicks a cell of the grid (row 0 .. 63).
void ClickCell(TextGridWidget* grid, int row, int column);

}  // namespace pv570::test
