// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/ComponentPage.h"

#include "app/document/EditorDocument.h"
#include "app/binder/PageBinder.h"

namespace pv570 {
namespace {

// Where the X and Y rows stand in every component page's table.
constexpr int kXField = 0;
constexpr int kYField = 1;

}  // namespace

ComponentPage::ComponentPage(EditorDocument& document, QWidget* parent) : QGroupBox(parent), document_(document) {}

const Project& ComponentPage::project() const { return document_.project(); }

void ComponentPage::Build(PageTable table) {
  binder_ = new PageBinder(this, std::move(table));
  connect(binder_, &PageBinder::edited, this, &ComponentPage::Edited);
  connect(binder_, &PageBinder::refused, this, &ComponentPage::refused);
}

void ComponentPage::Fill(const CBase& component) {
  const CMainView* screen = document_.project().CurrentScreen();
  const ScreenId screenId = screen ? screen->id : 0;
  // The page's own step: the form holds what the project now holds.
  if (committing_ && screenId == screen_ && component.id == component_) return;
  screen_ = screenId;
  component_ = component.id;
  Load(component, document_.project());
  ShowForm();
}

void ComponentPage::ShowForm() {
  if (!HasForm() || !binder_) return;
  binder_->Show(project().profile().code);
  Shown();
}

void ComponentPage::ShowPosition(int x, int y) {
  if (!HasForm() || !binder_) return;
  const uint8_t code = project().profile().code;
  binder_->ShowValue(kXField, x, code);
  binder_->ShowValue(kYField, y, code);
}

void ComponentPage::Edited(int field) {
  std::unique_ptr<CBase> changed = Changed();
  if (!changed) return;
  changed->id = component_;
  committing_ = true;
  const Status applied = document_.ApplyTyping(ReplaceComponent{screen_, std::move(changed)}, title(), field);
  committing_ = false;
  // Refused: the project kept the component as it was, and so does the page.
  if (!applied) Reload();
  ShowForm();
}

void ComponentPage::Reload() {
  const CMainView* screen = document_.project().CurrentScreen();
  if (!screen || screen->id != screen_) return;
  for (const auto& component : screen->components) {
    if (component->id == component_) Load(*component, document_.project());
  }
}

}  // namespace pv570
