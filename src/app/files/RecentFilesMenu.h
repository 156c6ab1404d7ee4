// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent projects in the file menu: up to four numbered entries and a
// separator after them, shown while the list holds any. Choosing one opens
// it after the save prompt.

#include <QObject>
#include <vector>

class QAction;
class QMenu;

namespace pv570 {

class ProjectFiles;

class RecentFilesMenu final : public QObject {
  Q_OBJECT

 public:
  // Adds the entries at the end of `menu`.
  RecentFilesMenu(QMenu& menu, ProjectFiles& files);

 private:
  void Show();

  ProjectFiles& files_;
  std::vector<QAction*> entries_;
  QAction* separator_ = nullptr;
};

}  // namespace pv570
