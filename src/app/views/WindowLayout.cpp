// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/WindowLayout.h"

#include <QMainWindow>
#include <QSettings>
#include <QSplitter>
#include <utility>

namespace pv570 {
namespace {

const QString kDocksKey = QStringLiteral("windowState");
const QString kSplitKey = QStringLiteral("canvasSplit");
// Bumped when the window's docks change so much that an old state would
// put them in the wrong places.
constexpr int kStateVersion = 1;

}  // namespace

WindowLayout::WindowLayout(QMainWindow& window, QSplitter& split, QString settingsFile)
    : window_(window), split_(split), settingsFile_(std::move(settingsFile)) {}

void WindowLayout::Restore() {
  if (settingsFile_.isEmpty()) return;
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  window_.restoreState(settings.value(kDocksKey).toByteArray(), kStateVersion);
  split_.restoreState(settings.value(kSplitKey).toByteArray());
}

void WindowLayout::Save() const {
  if (settingsFile_.isEmpty()) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(kDocksKey, window_.saveState(kStateVersion));
  settings.setValue(kSplitKey, split_.saveState());
}

}  // namespace pv570
