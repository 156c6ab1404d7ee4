// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A component's property page below the canvas. The page shows the selected
// component (the head of the current screen) as its forms rules answer, and
// turns each change the user makes into one undo step that replaces the
// component with the copy the rules produced. Typing into one field of one
// component merges into one step; a value a rule carries into other fields
// is part of the same step.
//
// The page keeps its form while it edits: its own step changes the project
// to what the form holds already, so the form is not made again and the
// fields are only shown again. Anything else (another component, an undo,
// a drag, a refused step) makes the form afresh from the project.

#include <QGroupBox>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "app/binder/FieldRow.h"
#include "core/components/CBase.h"
#include "core/project/Project.h"

namespace pv570 {

class EditorDocument;
class PageBinder;

class ComponentPage : public QGroupBox {
  Q_OBJECT

 public:
  ComponentPage(EditorDocument& document, QWidget* parent);

  // Shows the selected component; called when the selection or the
  // project changes.
  void Fill(const CBase& component);
  // While the component is dragged: its x and y in the X and Y fields.
  void ShowPosition(int x, int y);

 signals:
  // A change the rules refused (a character the panel cannot show, a text
  // too long), with the message to show in the status bar.
  void refused(const QString& message);

 protected:
  // Makes the form for the component (of the page's kind).
  virtual void Load(const CBase& component, const Project& project) = 0;
  // The component as the form has changed it; nullptr before Load.
  virtual std::unique_ptr<CBase> Changed() const = 0;
  virtual bool HasForm() const = 0;
  // After the fields were shown: what the table does not hold.
  virtual void Shown() {}

  // Lays out and binds the page's table. The first two rows of every
  // component page are X and Y.
  void Build(PageTable table);
  // The form took a change of `field` (any number the page chooses; the
  // table's rows use their position): one undo step, then the fields
  // show the form again.
  void Edited(int field);
  void Refuse(const std::string& message) { emit refused(QString::fromStdString(message)); }
  void ShowForm();

  EditorDocument& document() { return document_; }
  const Project& project() const;
  PageBinder* binder() const { return binder_; }

 private:
  void Reload();

  EditorDocument& document_;
  PageBinder* binder_ = nullptr;
  ScreenId screen_ = 0;
  ComponentId component_ = 0;
  bool committing_ = false;
};

// A page over one forms class: Form(const Component&, const ProtocolProfile&)
// or Form(const Component&), with component() the changed copy.
template <class Form, class Component>
class FormPage : public ComponentPage {
 public:
  using ComponentPage::ComponentPage;
  const Form* form() const { return form_ ? &*form_ : nullptr; }

 protected:
  void Load(const CBase& component, const Project& project) override {
    const auto* typed = dynamic_cast<const Component*>(&component);
    if (!typed) return;
    if constexpr (std::is_constructible_v<Form, const Component&, const ProtocolProfile&>) {
      form_.emplace(*typed, project.profile());
    } else {
      form_.emplace(*typed);
    }
  }
  std::unique_ptr<CBase> Changed() const override { return form_ ? form_->component().Clone() : nullptr; }
  bool HasForm() const override { return form_.has_value(); }
  FormRows<Form> rows() { return FormRows<Form>(form_); }

  std::optional<Form> form_;
};

}  // namespace pv570
