// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands on the selected components and the insert tools: delete,
// cut, copy and paste through the clipboard (the components' JSON form
// under our own type), placing a component of a kind, and a picture from
// a bitmap file. Each change is one undo step of the document.

#include <QObject>
#include <QString>

#include "core/project/GroupEdits.h"

#include "core/components/ComponentKind.h"

class QWidget;

namespace pv570 {

class Asker;
class CanvasWidget;
class EditorDocument;

// The MIME type of components on the clipboard: their JSON form.
inline constexpr const char* kComponentMimeType = "application/x-pv570-component";

class ComponentActions final : public QObject {
  Q_OBJECT

 public:
  // `window` parents the questions.
  ComponentActions(EditorDocument& document, CanvasWidget& canvas, Asker& asker, QWidget& window);

  void Delete();
  void Copy();
  void Cut();
  void Paste();
  // Selects every component of the current screen.
  void SelectAll();
  // Aligns or spreads the selection (two or more) as one step named `text`.
  void Align(Alignment alignment, const QString& text);
  // Starts placing a component of the kind, or stops when it is being placed.
  void ToggleInsert(ComponentKind kind);
  // Asks for a bitmap and starts placing it (or stops placing one).
  void InsertPicture();

  // True when the clipboard holds components to paste.
  static bool ClipboardHoldsComponents();

 private:
  EditorDocument& document_;
  CanvasWidget& canvas_;
  Asker& asker_;
  QWidget& window_;
};

}  // namespace pv570
