// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/CanvasWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "app/document/EditorDocument.h"
#include "core/components/ComponentFactory.h"
#include "core/components/ComponentMessages.h"
#include "core/project/GroupEdits.h"
#include "core/text/Gbk.h"
#include "render/CanvasRenderer.h"

namespace pv570 {
namespace {

// Takes an unzoomed canvas pixel. Negative points come from presses left of or above the canvas,
// on the surround.
bool InsideCanvas(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kCanvasWidth && p.y < kCanvasHeight; }

// The LCD dot a canvas pixel belongs to: the dot whose pixels, as the
// canvas draws them, hold it.
int32_t DotUnder(int32_t pixel) {
  // The value pixel * 4 / 9 is a first guess, and the two loops correct it against `DotsToPixels`.
  // For example, pixel 10 guesses dot 4 (40 / 9), which stays only if DotsToPixels(4) <= 10 <
  // DotsToPixels(5).
  int32_t dot = pixel * 4 / 9;
  while (DotsToPixels(dot + 1) <= pixel) ++dot;
  while (dot > 0 && DotsToPixels(dot) > pixel) --dot;
  return dot;
}

}  // namespace

CanvasWidget::CanvasWidget(EditorDocument& document, const CanvasRenderer& renderer, QWidget* parent)
    : QWidget(parent), document_(document), renderer_(renderer) {
  // The fixed size at zoom 1 is the canvas itself. Mouse tracking lets the pointer position and
  // the insert frame follow moves with no button held.
  setFixedSize(kCanvasWidth, kCanvasHeight);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("画布"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Any document change, selection change or screen switch repaints the whole canvas.
  for (auto shown : {&EditorDocument::changed, &EditorDocument::selectionChanged,
                     &EditorDocument::currentScreenChanged}) {
    connect(&document_, shown, this, qOverload<>(&QWidget::update));
  }
}

void CanvasWidget::SetZoom(int zoom) {
  // Out-of-range zooms are clamped, so a request of kMaxZoom + 2 gives kMaxZoom. The widget's
  // fixed size scales with the zoom, and `zoomChanged` fires only on a real change.
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFixedSize(kCanvasWidth * zoom_, kCanvasHeight * zoom_);
  update();
  emit zoomChanged(zoom_);
}

Point CanvasWidget::CanvasPoint(const QPointF& position) const {
  // `floor` rather than truncation maps a position just left of or above the canvas to -1, so
  // `InsideCanvas` rejects it instead of it landing on 0.
  return {int(std::floor(position.x() / zoom_)), int(std::floor(position.y() / zoom_))};
}

// Gives the insert frame's pixel size for each kind. A picture's frame comes from its bitmap in
// `StartPictureInsert`, so it gets 0 x 0 here.
Point CanvasWidget::DefaultFrameSize(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Light:
    case ComponentKind::FunctionKey: return {36, 36};
    case ComponentKind::Text: return {108, 36};
    case ComponentKind::Register: return {90, 36};
    case ComponentKind::DynamicText: return {180, 36};
    case ComponentKind::Bar: return {36, 108};
    case ComponentKind::Trend: return {216, 108};
    case ComponentKind::Picture: break;
  }
  return {0, 0};
}

void CanvasWidget::StartInsert(ComponentKind kind) {
  // Starting an insert drops any pending picture, clears the selection back to the screen and ends
  // any gesture. The frame waits at the origin until the pointer moves.
  picture_.reset();
  insertKind_ = kind;
  const Point size = DefaultFrameSize(kind);
  insertFrame_ = {0, 0, size.x, size.y};
  gesture_ = Gesture::None;
  document_.SelectScreen();
  update();
  emit insertModeChanged();
}

void CanvasWidget::StartPictureInsert(std::unique_ptr<CUpLoadPic> picture) {
  // 2.5 pixels per bitmap dot, not the canvas scale, as the frame always was.
  const int w = int(std::lround(2.5 * picture->Width()));
  const int h = int(std::lround(2.5 * std::abs(picture->Height())));
  picture_ = std::move(picture);
  insertKind_ = ComponentKind::Picture;
  insertFrame_ = {0, 0, w, h};
  gesture_ = Gesture::None;
  document_.SelectScreen();
  update();
  emit insertModeChanged();
}

void CanvasWidget::EndInsert() {
  // With no insert under way, nothing changes and no signal is emitted.
  if (!insertKind_) return;
  insertKind_.reset();
  picture_.reset();
  update();
  emit insertModeChanged();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const CMainView* screen = document_.project().CurrentScreen();
  // With no current screen, the widget only fills with the window colour.
  if (!screen) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  CanvasFrame frame;
  frame.selected = document_.SelectedComponents();
  if (insertKind_) frame.insertFrame = insertFrame_;
  frame.band = band_;
  // At zoom 1 the renderer paints straight onto the widget. Otherwise its image is scaled up
  // without smoothing, so each canvas pixel stays a sharp square.
  if (zoom_ == 1) {
    renderer_.Paint(painter, *screen, frame);
    return;
  }
  // Every canvas pixel becomes a square of zoom x zoom screen pixels; the
  // grid is drawn once per zoom and laid over.
  painter.drawImage(0, 0, renderer_.Render(*screen, frame).scaled(size(), Qt::IgnoreAspectRatio,
                                                                   Qt::FastTransformation));
  if (zoom_ >= 3) {
    // The grid is cached and remade only when the widget size, and so the zoom, has changed.
    if (grid_.size() != size()) grid_ = MakeGrid();
    painter.drawImage(0, 0, grid_);
  }
}

QImage CanvasWidget::MakeGrid() const {
  QImage grid(size(), QImage::Format_ARGB32_Premultiplied);
  grid.fill(Qt::transparent);
  QPainter painter(&grid);
  painter.setPen(QColor(255, 255, 255, 24));
  // Lines fall on LCD dot boundaries rather than on every canvas pixel, at DotsToPixels(dot) *
  // zoom. They are faint white (alpha 24), so the picture shows through.
  for (int dot = 1; dot < kLcdWidth; ++dot) {
    const int x = DotsToPixels(dot) * zoom_;
    painter.drawLine(x, 0, x, height() - 1);
  }
  for (int dot = 1; dot < kLcdHeight; ++dot) {
    const int y = DotsToPixels(dot) * zoom_;
    painter.drawLine(0, y, width() - 1, y);
  }
  return grid;
}

void CanvasWidget::MoveInsertFrame(Point p) {
  const int w = insertFrame_.width();
  const int h = insertFrame_.height();
  // The top-left corner snaps down to a multiple of kDragStepPixels. With steps of 9, a pointer at
  // (20, 13) puts it at (18, 9).
  int left = (p.x / kDragStepPixels) * kDragStepPixels;
  int top = (p.y / kDragStepPixels) * kDragStepPixels;
  // A frame that would pass the right or bottom edge ends on the last pixel.
  if (left + w > kCanvasWidth - 1) left = kCanvasWidth - 1 - w;
  if (top + h > kCanvasHeight - 1) top = kCanvasHeight - 1 - h;
  const Rect moved{left, top, left + w, top + h};
  // Repaints only when the frame really moved.
  if (moved == insertFrame_) return;
  insertFrame_ = moved;
  update();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  // Nothing happens with no screen, since `DragTo` and `StretchBand` read it.
  if (!document_.project().CurrentScreen()) return;
  const Point p = CanvasPoint(event->position());
  // While a drag is under way the status bar shows the selection's box.
  if (gesture_ != Gesture::Drag) {
    if (InsideCanvas(p)) {
      emit pointerAt(DotUnder(p.x), DotUnder(p.y));
    } else {
      emit pointerLeft();
    }
  }
  // A held left button continues the gesture that `PressAt` or `Place` began. Otherwise, in insert
  // mode, the frame follows the pointer.
  if (event->buttons() & Qt::LeftButton) {
    if (gesture_ == Gesture::Drag) return DragTo(p);
    if (gesture_ == Gesture::Band) return StretchBand(p);
  }
  if (insertKind_ && InsideCanvas(p)) MoveInsertFrame(p);
}

void CanvasWidget::DragTo(Point p) {
  const CMainView* screen = document_.currentScreen();
  if (!document_.HasComponentSelection()) return;
  // Steps of 9 pixels (4 dots) once the mouse is more than 8 pixels away,
  // as one component has always been dragged.
  const int32_t dx = p.x - dragAnchor_.x;
  const int32_t dy = p.y - dragAnchor_.y;
  if (std::abs(dx) <= 8 && std::abs(dy) <= 8) return;
  // The anchor moves only by whole steps, so the leftover pixels carry into the next move. A
  // 20-pixel move right gives 2 steps (18 pixels, 2 * kDragStepDots dots), and the anchor keeps 2
  // pixels of lead.
  const Point steps{dx / kDragStepPixels, dy / kDragStepPixels};
  dragAnchor_.x += steps.x * kDragStepPixels;
  dragAnchor_.y += steps.y * kDragStepPixels;
  const Point offset{steps.x * kDragStepDots, steps.y * kDragStepDots};
  // Once the group has moved, the release no longer narrows the selection to the pressed
  // component.
  chooseOnRelease_ = 0;
  setCursor(Qt::SizeAllCursor);
  (void)document_.Apply(MoveGroup(*screen, document_.selection(), offset), tr("移动部件"), dragKey_);
  AnnounceMove();
}

void CanvasWidget::AnnounceMove() {
  // Emits the union of the selected components' canvas rects in zoomed widget pixels. Right and
  // bottom are exclusive, hence the - 1 for QRect's inclusive corner. Nothing is emitted with no
  // selection.
  Rect shown;
  bool first = true;
  for (const CBase* c : document_.SelectedComponents()) {
    shown = first ? c->CanvasRect() : shown.United(c->CanvasRect());
    first = false;
  }
  if (first) return;
  emit selectionMoved(QRect(QPoint(shown.left * zoom_, shown.top * zoom_),
                            QPoint(shown.right * zoom_ - 1, shown.bottom * zoom_ - 1)));
}

void CanvasWidget::leaveEvent(QEvent* event) {
  emit pointerLeft();
  QWidget::leaveEvent(event);
}

void CanvasWidget::StretchBand(Point p) {
  const CMainView* screen = document_.currentScreen();
  p = {std::clamp(p.x, 0, kCanvasWidth - 1), std::clamp(p.y, 0, kCanvasHeight - 1)};
  // Clamping and then taking min and max let the band be dragged in any direction.
  const Rect band{std::min(p.x, bandStart_.x), std::min(p.y, bandStart_.y), std::max(p.x, bandStart_.x),
                  std::max(p.y, bandStart_.y)};
  if (band_ == band) return;
  band_ = band;
  // What the band encloses whole joins what Shift kept, in the screen's
  // order.
  std::vector<ComponentId> chosen = bandBase_;
  for (const auto& c : screen->components) {
    const Rect r = c->CanvasRect();
    // A component joins only if its whole rect lies inside. Its right and bottom are exclusive
    // while the band's are inclusive, hence the - 1.
    if (r.left >= band.left && r.top >= band.top && r.right - 1 <= band.right && r.bottom - 1 <= band.bottom) {
      chosen.push_back(c->id);
    }
  }
  document_.Select(std::move(chosen));
  update();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const Point p = CanvasPoint(event->position());
  // A right press anywhere cancels insert mode, before any screen check.
  if (event->button() == Qt::RightButton) {
    EndInsert();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (!document_.project().CurrentScreen()) return;
  // Beside the LCD (a press on the surround) only a band can start.
  if (!InsideCanvas(p) && insertKind_) return;
  setFocus(Qt::MouseFocusReason);
  // Each press takes a new gesture key, which the placement and every move of the following drag
  // share.
  dragKey_ = document_.NewGestureKey();
  if (insertKind_) {
    // The frame follows the pointer; a click without a move first lands where
    // the frame would have been.
    MoveInsertFrame(p);
    // `Place` turns the press into a drag of the new component, which the same press then carries.
    Place();
  } else {
    PressAt(p, event->modifiers());
  }
  // The anchor is the press point even after a placement, so the drag of a new component is
  // measured from here.
  dragAnchor_ = p;
}

void CanvasWidget::Place() {
  const ComponentKind kind = *insertKind_;
  std::unique_ptr<CBase> component;
  const Point at{insertFrame_.left, insertFrame_.top};
  // A pending picture moves into the document, so it can be placed only once. Other kinds come
  // from the factory at the frame's corner, and a text starts with 文字串 in GBK, or empty if the
  // conversion fails.
  if (kind == ComponentKind::Picture) {
    if (!picture_) return;
    picture_->PlaceAt(at.x, at.y);
    component = std::move(picture_);
  } else {
    const std::string text = kind == ComponentKind::Text ? Utf8ToGbk("文字串").value_or("") : std::string();
    component = CreateComponentAt(kind, at, document_.project().profile(), text);
  }
  // With no component made, insert mode stays on.
  if (!component) return;
  const QString label = tr("插入%1").arg(QString::fromUtf8(msg::ComponentKindLabel(int(kind))));
  insertKind_.reset();
  // A successful place ends insert mode and starts a drag of the new component.
  gesture_ = document_.Place(std::move(component), label, dragKey_).ok() ? Gesture::Drag : Gesture::None;
  emit insertModeChanged();
  update();
}

void CanvasWidget::PressAt(Point p, Qt::KeyboardModifiers modifiers) {
  const CMainView* screen = document_.currentScreen();
  const CBase* hit = nullptr;
  // The first component in the screen's order that `HitTest` accepts wins.
  for (const auto& c : screen->components) {
    if (c->HitTest(p)) {
      hit = c.get();
      break;
    }
  }
  gesture_ = Gesture::None;
  chooseOnRelease_ = 0;
  if (!hit) {
    // A rubber band; Shift keeps what is selected.
    gesture_ = Gesture::Band;
    bandStart_ = {std::clamp(p.x, 0, kCanvasWidth - 1), std::clamp(p.y, 0, kCanvasHeight - 1)};
    bandBase_ = (modifiers & Qt::ShiftModifier) ? document_.selection() : std::vector<ComponentId>{};
    if (!(modifiers & Qt::ShiftModifier)) document_.SelectScreen();
    return;
  }
  // Ctrl toggles the hit component in or out of the selection and starts no drag.
  if (modifiers & Qt::ControlModifier) {
    document_.ToggleSelected(hit->id);
    return;
  }
  gesture_ = Gesture::Drag;
  if (document_.IsSelected(hit->id) && document_.selection().size() > 1) {
    // The group stays for a drag; a click that does not move chooses the
    // component alone.
    document_.MakeHead(hit->id);
    chooseOnRelease_ = hit->id;
  } else {
    document_.ChooseComponent(hit->id);
  }
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // This happens only when the press picked a component of a multiple selection and no drag step
  // cleared `chooseOnRelease_`.
  if (gesture_ == Gesture::Drag && chooseOnRelease_ != 0) document_.ChooseComponent(chooseOnRelease_);
  chooseOnRelease_ = 0;
  gesture_ = Gesture::None;
  // The key is cleared here, and each press asks the document for a new one.
  dragKey_ = 0;
  if (band_) {
    band_.reset();
    update();
  }
  unsetCursor();
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  const CMainView* screen = document_.currentScreen();
  if (event->key() == Qt::Key_Escape) {
    if (insertKind_) {
      EndInsert();
    } else {
      document_.SelectScreen();
    }
    return;
  }
  // Shift moves by a drag step (kDragStepDots dots), otherwise by one dot. Keys other than the
  // arrows go to QWidget.
  const int step = (event->modifiers() & Qt::ShiftModifier) ? kDragStepDots : 1;
  Point offset;
  switch (event->key()) {
    case Qt::Key_Left: offset.x = -step; break;
    case Qt::Key_Right: offset.x = step; break;
    case Qt::Key_Up: offset.y = -step; break;
    case Qt::Key_Down: offset.y = step; break;
    default: QWidget::keyPressEvent(event); return;
  }
  if (!screen || !document_.HasComponentSelection()) return QWidget::keyPressEvent(event);
  (void)document_.ApplyNudge(MoveGroup(*screen, document_.selection(), offset), tr("移动部件"));
  AnnounceMove();
}

bool CanvasWidget::event(QEvent* event) {
  // The surround is the parent of the moment: a scroll area's viewport once
  // the canvas is put in it.
  if (event->type() == QEvent::ParentAboutToChange && parentWidget()) parentWidget()->removeEventFilter(this);
  if (event->type() == QEvent::ParentChange && parentWidget()) parentWidget()->installEventFilter(this);
  return QWidget::event(event);
}

bool CanvasWidget::eventFilter(QObject* watched, QEvent* event) {
  // Only mouse press, move and release from the parent are looked at.
  if (watched == parentWidget()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
        if (TakeFromSurround(static_cast<QMouseEvent*>(event))) return true;
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool CanvasWidget::TakeFromSurround(QMouseEvent* surround) {
  // Only the surround's own presses come here: one on the canvas reaches the
  // canvas first, and the moves and release of a gesture follow the press.
  const QPointF at = surround->position() - QPointF(pos());
  QMouseEvent own(surround->type(), at, surround->scenePosition(), surround->globalPosition(), surround->button(),
                  surround->buttons(), surround->modifiers());
  switch (surround->type()) {
    case QEvent::MouseButtonPress: mousePressEvent(&own); break;
    case QEvent::MouseMove:
      // Plain moves over the surround pass on; a move is taken only while a band is under way.
      if (gesture_ != Gesture::Band) return false;
      mouseMoveEvent(&own);
      break;
    case QEvent::MouseButtonRelease: mouseReleaseEvent(&own); break;
    default: return false;
  }
  return true;
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
  // Without Ctrl, the wheel goes to the base class, so an enclosing scroll area can scroll.
  if (!(event->modifiers() & Qt::ControlModifier)) return QWidget::wheelEvent(event);
  // One standard notch is 120 units. Two notches forward at zoom 2 ask for zoom 4, and a partial
  // notch rounds to zero and changes nothing.
  const int notches = event->angleDelta().y() / 120;
  if (notches != 0) SetZoom(zoom_ + notches);
  event->accept();
}

}  // namespace pv570
