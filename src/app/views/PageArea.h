// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The area below the canvas that shows the page of the selection: the
// screen's page when the screen is selected, the group page when several
// components are, else the page of the component's kind (made when first
// needed). It follows the document.

#include <QGroupBox>
#include <map>

#include "core/components/ComponentKind.h"

class QLabel;

namespace pv570 {

class ComponentPage;
class GroupPage;
class EditorDocument;
class ScreenPage;

class PageArea final : public QGroupBox {
  Q_OBJECT

 public:
  explicit PageArea(EditorDocument& document, QWidget* parent = nullptr);

  ScreenPage* screenPage() const { return screenPage_; }
  GroupPage* groupPage() const { return groupPage_; }
  // The page of the kind (made when first asked for); nullptr when the kind
  // has none.
  ComponentPage* PageFor(ComponentKind kind);
  // The first control of the page shown that takes the focus by Tab, or the
  // area itself.
  QWidget* FirstControl() const;
  // The least it takes: the split above it gives the canvas the rest.
  QSize sizeHint() const override { return minimumSize(); }

 signals:
  // A page refused a change; the core's message.
  void refused(const QString& message);

 protected:
  // Every page fills the area.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Show();
  // Makes the next page not made yet, one per turn of the event loop once
  // the window is idle, so that the first component of a kind shows at once.
  void PrepareNext();

  EditorDocument& document_;
  ScreenPage* screenPage_;
  GroupPage* groupPage_;
  QLabel* noPage_;
  std::map<ComponentKind, ComponentPage*> pages_;
  size_t prepared_ = 0;
};

}  // namespace pv570
