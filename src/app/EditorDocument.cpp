#include "app/EditorDocument.h"

#include "app/EditCommand.h"

namespace pv570 {

EditorDocument::EditorDocument(Project startup, QObject* parent) : QObject(parent), project_(std::move(startup)) {}

bool EditorDocument::Apply(Edit edit, const QString& text, int mergeKey) {
  lastApplyFailed_ = false;
  undo_.push(new EditCommand(*this, std::move(edit), text, mergeKey));
  return !lastApplyFailed_;
}

void EditorDocument::Reset(Project project, const QString& path) {
  undo_.clear();
  project_ = std::move(project);
  project_.AssignIds();
  path_ = path;
  undo_.setClean();
  emit changed();
}

}  // namespace pv570
