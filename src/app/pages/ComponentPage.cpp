#include "app/pages/ComponentPage.h"

#include "app/document/EditorDocument.h"

namespace pv570 {

ComponentPage::ComponentPage(EditorDocument& document, QWidget* parent) : QGroupBox(parent), document_(document) {}

const Project& ComponentPage::project() const { return document_.project(); }

void ComponentPage::Fill(const CBase& component) {
  const CMainView* screen = document_.project().CurrentScreen();
  screen_ = screen ? screen->id : 0;
  component_ = component.id;
  filling_ = true;
  Load(component, document_.project());
  filling_ = false;
}

bool ComponentPage::Commit(std::unique_ptr<CBase> changed, int field) {
  if (filling_ || !changed) return false;
  changed->id = component_;
  const int before = document_.undoStack().index();
  const Status applied = document_.ApplyTyping(ReplaceComponent{screen_, std::move(changed)}, title(), field);
  return applied.ok() && document_.undoStack().index() != before;
}

}  // namespace pv570
