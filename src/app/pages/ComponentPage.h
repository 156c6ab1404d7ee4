#pragma once
// A component's property page below the canvas. The page shows the selected
// component (the head of the current screen) as its forms rules answer, and
// turns each change the user makes into one undo step that replaces the
// component with the copy the rules produced. Typing into one field of one
// component merges into one step; a value a rule carries into other fields
// is part of the same step.

#include <QGroupBox>
#include <memory>
#include <string>

#include "core/components/CBase.h"
#include "core/project/Project.h"

namespace pv570 {

class EditorDocument;

class ComponentPage : public QGroupBox {
  Q_OBJECT

 public:
  ComponentPage(EditorDocument& document, QWidget* parent);

  // Shows the selected component; called when the selection or the
  // project changes.
  void Fill(const CBase& component);
  // While the component is dragged: its x and y in the X and Y fields.
  virtual void ShowPosition(int x, int y) = 0;

 signals:
  // A change the rules refused (a character the panel cannot show, a text
  // too long), with the message to show in the status bar.
  void refused(const QString& message);

 protected:
  // Fills the widgets from the component (a copy the page may keep).
  virtual void Load(const CBase& component, const Project& project) = 0;

  // Replaces the shown component with `changed` as one undo step named by
  // the page's title, typed into `field` (any number the page chooses): the
  // document's undo policy merges and drops steps. False when no step was
  // made or grown (no change, or the core refused it).
  bool Commit(std::unique_ptr<CBase> changed, int field);

  // Reports a refused change (UTF-8 message from the message table).
  void Refuse(const std::string& message) { emit refused(QString::fromStdString(message)); }

  EditorDocument& document() { return document_; }
  const Project& project() const;
  // True while Load runs: widget signals then are not user changes.
  bool filling() const { return filling_; }

 private:
  EditorDocument& document_;
  ScreenId screen_ = 0;
  ComponentId component_ = 0;
  bool filling_ = false;
};

}  // namespace pv570
