// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/RecentFilesMenu.h"

#include <QAction>
#include <QMenu>

#include "app/files/ProjectFiles.h"

namespace pv570 {

// A fixed set of kMaxRecentFiles actions is made once and hidden until the list fills them. The
// lambda reads the action's data when triggered, so a reused entry opens the path it shows now.
RecentFilesMenu::RecentFilesMenu(QMenu& menu, ProjectFiles& files) : QObject(&menu), files_(files) {
  for (int i = 0; i < ProjectFiles::kMaxRecentFiles; ++i) {
    auto* a = new QAction(&menu);
    a->setVisible(false);
    connect(a, &QAction::triggered, this, [this, a] { files_.OpenFileWithPrompt(a->data().toString()); });
    entries_.push_back(a);
    menu.addAction(a);
  }
  separator_ = menu.addSeparator();
  connect(&files_, &ProjectFiles::recentChanged, this, &RecentFilesMenu::Show);
  Show();
}

void RecentFilesMenu::Show() {
  const QStringList& recent = files_.recentFiles();
  for (size_t i = 0; i < entries_.size(); ++i) {
    QAction* a = entries_[i];
    const bool shown = qsizetype(i) < recent.size();
    if (shown) {
      // The number becomes the mnemonic: index 0 shows as "&1 /path", so Alt+1 picks the first
      // entry.
      a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(recent[qsizetype(i)]));
      a->setData(recent[qsizetype(i)]);
    }
    a->setVisible(shown);
  }
  // With an empty list the separator hides along with every entry.
  separator_->setVisible(!recent.isEmpty());
}

}  // namespace pv570
