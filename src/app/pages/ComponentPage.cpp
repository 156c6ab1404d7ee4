#include "app/pages/ComponentPage.h"

#include "app/EditorDocument.h"

namespace pv570 {
namespace {

// Two components hold the same fields when their JSON forms are equal.
bool SameFields(const CBase& a, const CBase& b) {
  Json ja;
  Json jb;
  a.ToJson(ja);
  b.ToJson(jb);
  return ja == jb;
}

}  // namespace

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
  // A change that comes back to what the project holds is no step.
  if (const CMainView* screen = document_.project().CurrentScreen()) {
    for (const auto& c : screen->components) {
      if (c->id == component_ && SameFields(*c, *changed)) return false;
    }
  }
  // A step of another field, another component, or after an undo starts a
  // new step; otherwise it merges into the last one.
  const int index = document_.undoStack().index();
  if (field != lastField_ || component_ != lastComponent_ || index != lastIndex_) {
    mergeKey_ = document_.NewMergeKey();
  }
  const bool applied =
      document_.Apply(ReplaceComponent{screen_, std::move(changed)}, title(), mergeKey_);
  lastField_ = field;
  lastComponent_ = component_;
  lastIndex_ = document_.undoStack().index();
  return applied;
}

}  // namespace pv570
