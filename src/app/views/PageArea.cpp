// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/PageArea.h"

#include <QLabel>
#include <QTimer>
#include <iterator>

#include "app/document/EditorDocument.h"
#include "app/pages/GroupPage.h"
#include "app/pages/ScreenPage.h"
#include "app/pages/ComponentPage.h"
#include "app/pages/ComponentPages.h"
#include "core/components/ComponentMessages.h"

namespace pv570 {

// Both the screen page and the group page are made here. Component pages are made only when a kind
// is first asked for, so `pages_` starts empty.
PageArea::PageArea(EditorDocument& document, QWidget* parent) : QGroupBox(parent), document_(document) {
  setAccessibleName(tr("属性页"));
  setFlat(true);
  screenPage_ = new ScreenPage(document_, this);
  connect(screenPage_, &ScreenPage::refused, this, &PageArea::refused);
  groupPage_ = new GroupPage(document_, this);
  noPage_ = new QLabel(this);
  noPage_->setAlignment(Qt::AlignCenter);
  noPage_->setAccessibleName(tr("部件属性"));
  // Any of the three document signals makes `Show` choose the page again and refill it, so a page
  // never shows stale values after an edit, a new selection or a change of screen.
  for (auto shown : {&EditorDocument::changed, &EditorDocument::selectionChanged,
                     &EditorDocument::currentScreenChanged}) {
    connect(&document_, shown, this, &PageArea::Show);
  }
  Show();
  // A zero timer runs `PrepareNext` only after control returns to the event loop, so building the
  // area and its first `Show` are not slowed by making the other pages.
  QTimer::singleShot(0, this, &PageArea::PrepareNext);
}

void PageArea::PrepareNext() {
  static constexpr ComponentKind kKinds[] = {ComponentKind::Text,  ComponentKind::Register, ComponentKind::Light,
                                             ComponentKind::FunctionKey, ComponentKind::DynamicText,
                                             ComponentKind::Bar, ComponentKind::Trend, ComponentKind::Picture};
  // `prepared_` walks the eight kinds once and then stops. A kind already made by `Show` costs
  // nothing, since `PageFor` returns the existing page.
  if (prepared_ >= std::size(kKinds)) return;
  PageFor(kKinds[prepared_++]);
  // It reschedules itself, so one page is made per turn of the loop and events can be handled
  // between them.
  QTimer::singleShot(0, this, &PageArea::PrepareNext);
}

void PageArea::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  screenPage_->setGeometry(rect());
  groupPage_->setGeometry(rect());
  noPage_->setGeometry(rect());
  // A kind without a page is stored as nullptr, so entries are checked before use.
  for (const auto& [kind, page] : pages_) {
    if (page) page->setGeometry(rect());
  }
}

ComponentPage* PageArea::PageFor(ComponentKind kind) {
  // `try_emplace` inserts nullptr only on the first request for a kind. A kind for which
  // `MakeComponentPage` gives no page keeps its nullptr, so the factory is asked only once per
  // kind.
  auto [at, made] = pages_.try_emplace(kind, nullptr);
  if (made) {
    at->second = MakeComponentPage(kind, document_, this);
    if (at->second) {
      at->second->setGeometry(rect());
      connect(at->second, &ComponentPage::refused, this, &PageArea::refused);
    }
  }
  return at->second;
}

void PageArea::Show() {
  const bool open = document_.project().open;
  // Selecting several components leaves `head` null even when there is one. For example, a single
  // selected Text component gives `head`, its Text page is shown and filled, and the screen, group
  // and no-page widgets are hidden.
  const bool group = document_.selection().size() > 1;
  const CBase* head = group ? nullptr : document_.head();
  ComponentPage* page = head ? PageFor(head->Kind()) : nullptr;
  screenPage_->setVisible(open && !head && !group);
  groupPage_->setVisible(open && group);
  for (const auto& [kind, each] : pages_) {
    // Every page made earlier is hidden except the one chosen now.
    if (each && each != page) each->hide();
  }
  // The no-page label stands in for a kind that has no page, naming the kind and its position.
  noPage_->setVisible(head && !page);
  if (open && !head && !group) screenPage_->Fill();
  if (open && group) groupPage_->Fill();
  if (page) {
    // The page is filled before it is shown, so it never appears with the previous component's
    // values.
    page->Fill(*head);
    page->show();
  } else if (head) {
    noPage_->setText(QString::fromUtf8(msg::ComponentKindLabel(int(head->Kind()))) +
                     QStringLiteral(": x %1, y %2").arg(head->x).arg(head->y));
  }
}

QWidget* PageArea::FirstControl() const {
  // `isVisibleTo(window())` judges visibility relative to the window, so the right control is
  // found even before the window itself is shown.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->isVisibleTo(window()) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) return child;
  }
  // The cast is needed only because the function is const and returns a non-const pointer.
  return const_cast<PageArea*>(this);
}

}  // namespace pv570
