// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/ComponentActions.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>

#include "app/ask/Asker.h"
#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/ask/EditorMessages.h"
#include "core/forms/ComponentClipboard.h"
#include "core/project/GroupEdits.h"
#include "render/PictureImport.h"

namespace pv570 {
namespace {

// The format name is built from the one shared constant, so the clipboard check, Copy and Paste
// all look for the same type.
QString MimeType() { return QString::fromLatin1(kComponentMimeType); }
// The length is passed explicitly, so the whole UTF-8 error text from the core is converted, even
// past an embedded NUL byte.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

// The object is parented to the window, so Qt deletes it with the window; the referenced document,
// canvas and asker must outlive it.
ComponentActions::ComponentActions(EditorDocument& document, CanvasWidget& canvas, Asker& asker, QWidget& window)
    : QObject(&window), document_(document), canvas_(canvas), asker_(asker), window_(window) {}

bool ComponentActions::ClipboardHoldsComponents() {
  // mimeData() can be null when the clipboard has nothing to offer, so it is checked before
  // hasFormat.
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  return mime && mime->hasFormat(MimeType());
}

void ComponentActions::Delete() {
  // Without a component selection, no edit and no undo step are made.
  if (!document_.HasComponentSelection()) return;
  const CMainView* screen = document_.currentScreen();
  // The removal is built from the current screen and selection before the selection is moved to
  // the screen, because SelectScreen changes what selection() returns.
  Edit edit = TakeOutGroup(*screen, document_.selection());
  document_.SelectScreen();
  (void)document_.Apply(std::move(edit), tr("删除部件"));
}

void ComponentActions::Copy() {
  const std::vector<const CBase*> selected = document_.SelectedComponents();
  if (selected.empty()) return;
  // The JSON goes under the private type for Paste and also as plain text, so other programs can
  // read it.
  const QByteArray bytes = QByteArray::fromStdString(ComponentsToClipboard(selected));
  // setMimeData takes ownership of the QMimeData, so it is allocated with new and never deleted
  // here.
  auto* mime = new QMimeData;
  mime->setData(MimeType(), bytes);
  mime->setText(QString::fromUtf8(bytes));
  QApplication::clipboard()->setMimeData(mime);
}

void ComponentActions::Cut() {
  if (!document_.HasComponentSelection()) return;
  // Copy must run first: Delete moves the selection to the screen, after which Copy would find
  // nothing selected.
  Copy();
  Delete();
}

void ComponentActions::Paste() {
  Project& project = document_.project();
  const CMainView* screen = document_.currentScreen();
  // Paste needs an open project, a current screen and our type on the clipboard; otherwise it
  // returns silently.
  if (!project.open || !screen || !ClipboardHoldsComponents()) return;
  const QByteArray bytes = QApplication::clipboard()->mimeData()->data(MimeType());
  // The JSON is parsed against the project's protocol profile; a parse error becomes a warning box
  // and the project is left unchanged.
  auto pasted = ComponentsFromClipboard(std::string_view(bytes.constData(), size_t(bytes.size())), project.profile());
  if (!pasted) {
    asker_.Inform(&window_, QMessageBox::Warning, QStringLiteral("PV570"), FromUtf8(pasted.error()));
    return;
  }
  // Another program's data under our type, or a damaged copy: nothing to
  // paste.
  if (pasted->empty()) return;
  // Any insert tool in progress is ended before the pasted components are placed as one undo step.
  canvas_.EndInsert();
  (void)document_.PlaceAll(std::move(*pasted), tr("粘贴部件"));
}

void ComponentActions::SelectAll() {
  const CMainView* screen = document_.currentScreen();
  if (!screen) return;
  // The insert tool is ended first, as in Paste.
  canvas_.EndInsert();
  std::vector<ComponentId> ids;
  // The ids follow the screen's component order; a screen with no components selects an empty
  // list.
  for (const auto& c : screen->components) ids.push_back(c->id);
  document_.Select(std::move(ids));
}

void ComponentActions::Align(Alignment alignment, const QString& text) {
  const CMainView* screen = document_.currentScreen();
  // With fewer than two selected items there is nothing to align, so no undo step is made.
  if (!screen || document_.selection().size() < 2) return;
  (void)document_.Apply(AlignGroup(*screen, document_.selection(), alignment), text);
}

void ComponentActions::ToggleInsert(ComponentKind kind) {
  if (!document_.project().open) return;
  // Choosing the kind already being placed turns the tool off; any other kind replaces the current
  // tool.
  if (canvas_.insertKind() == kind) {
    canvas_.EndInsert();
  } else {
    canvas_.StartInsert(kind);
  }
}

void ComponentActions::InsertPicture() {
  if (!document_.project().open) return;
  // This is read before EndInsert resets the tool: if a picture was already being placed, the call
  // only stops it and asks for no file.
  const bool placing = canvas_.insertKind() == ComponentKind::Picture;
  canvas_.EndInsert();
  if (placing) return;
  const QString caption = QString::fromUtf8(msg::kBitmapCaption.get());
  const QString path = asker_.OpenFileName(&window_, caption, QStringLiteral("bmp(*.bmp)"));
  if (path.isEmpty()) return;
  // The path is passed in the local 8-bit encoding from QFile::encodeName, with the picture's
  // origin at (0, 0).
  auto picture = ImportPicture(QFile::encodeName(path).toStdString(), document_.project().profile(), Point{0, 0});
  if (!picture) {
    asker_.Inform(&window_, QMessageBox::Warning, caption, FromUtf8(picture.error()));
    return;
  }
  // The canvas keeps the imported picture until the user places it.
  canvas_.StartPictureInsert(std::move(*picture));
}

}  // namespace pv570
