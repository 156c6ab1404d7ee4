#include "app/views/CanvasWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "app/document/EditorDocument.h"
#include "core/components/ComponentFactory.h"
#include "core/components/ComponentMessages.h"
#include "core/text/Gbk.h"
#include "render/CanvasRenderer.h"

namespace pv570 {
namespace {

Point ToPoint(const QPoint& p) { return {p.x(), p.y()}; }

bool InsideCanvas(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kCanvasWidth && p.y < kCanvasHeight; }

}  // namespace

CanvasWidget::CanvasWidget(EditorDocument& document, const CanvasRenderer& renderer, QWidget* parent)
    : QWidget(parent), document_(document), renderer_(renderer) {
  setFixedSize(kCanvasWidth, kCanvasHeight);
  setMouseTracking(true);
  setAccessibleName(tr("画布"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (auto shown : {&EditorDocument::changed, &EditorDocument::selectionChanged,
                     &EditorDocument::currentScreenChanged}) {
    connect(&document_, shown, this, qOverload<>(&QWidget::update));
  }
}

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
  picture_.reset();
  insertKind_ = kind;
  const Point size = DefaultFrameSize(kind);
  insertFrame_ = {0, 0, size.x, size.y};
  dragging_ = false;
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
  dragging_ = false;
  document_.SelectScreen();
  update();
  emit insertModeChanged();
}

void CanvasWidget::EndInsert() {
  if (!insertKind_) return;
  insertKind_.reset();
  picture_.reset();
  update();
  emit insertModeChanged();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const CMainView* screen = document_.project().CurrentScreen();
  if (!screen) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  CanvasFrame frame;
  frame.selected = document_.SelectedComponents();
  if (insertKind_) frame.insertFrame = insertFrame_;
  renderer_.Paint(painter, *screen, frame);
}

void CanvasWidget::MoveInsertFrame(Point p) {
  const int w = insertFrame_.width();
  const int h = insertFrame_.height();
  int left = (p.x / kDragStepPixels) * kDragStepPixels;
  int top = (p.y / kDragStepPixels) * kDragStepPixels;
  // A frame that would pass the right or bottom edge ends on the last pixel.
  if (left + w > kCanvasWidth - 1) left = kCanvasWidth - 1 - w;
  if (top + h > kCanvasHeight - 1) top = kCanvasHeight - 1 - h;
  const Rect moved{left, top, left + w, top + h};
  if (moved == insertFrame_) return;
  insertFrame_ = moved;
  update();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  CMainView* screen = document_.project().CurrentScreen();
  if (!screen) return;
  const Point p = ToPoint(event->position().toPoint());
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    const CBase* head = document_.head();
    if (!head) return;
    auto moved = head->Clone();
    moved->id = head->id;
    Point anchor = dragAnchor_;
    moved->DragBy(p, anchor);
    dragAnchor_ = anchor;
    if (moved->x != head->x || moved->y != head->y) {
      setCursor(Qt::SizeAllCursor);
      (void)document_.Apply(ReplaceComponent{screen->id, std::move(moved)}, tr("移动部件"), dragKey_);
    }
    return;
  }
  if (insertKind_ && InsideCanvas(p)) MoveInsertFrame(p);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const Point p = ToPoint(event->position().toPoint());
  if (event->button() == Qt::RightButton) {
    EndInsert();
    return;
  }
  if (event->button() != Qt::LeftButton || !InsideCanvas(p)) return;
  if (!document_.project().CurrentScreen()) return;
  dragKey_ = document_.NewGestureKey();
  if (insertKind_) {
    // The frame follows the pointer; a click without a move first lands where
    // the frame would have been.
    MoveInsertFrame(p);
    Place();
  } else {
    SelectAt(p);
  }
  dragAnchor_ = p;
}

void CanvasWidget::Place() {
  const ComponentKind kind = *insertKind_;
  std::unique_ptr<CBase> component;
  const Point at{insertFrame_.left, insertFrame_.top};
  if (kind == ComponentKind::Picture) {
    if (!picture_) return;
    picture_->PlaceAt(at.x, at.y);
    component = std::move(picture_);
  } else {
    const std::string text = kind == ComponentKind::Text ? Utf8ToGbk("文字串").value_or("") : std::string();
    component = CreateComponentAt(kind, at, document_.project().profile(), text);
  }
  if (!component) return;
  const QString label = tr("插入%1").arg(QString::fromUtf8(msg::ComponentKindLabel(int(kind))));
  insertKind_.reset();
  dragging_ = document_.Place(std::move(component), label, dragKey_).ok();
  emit insertModeChanged();
  update();
}

void CanvasWidget::SelectAt(Point p) {
  CMainView* screen = document_.project().CurrentScreen();
  for (size_t i = 0; i < screen->components.size(); ++i) {
    if (!screen->components[i]->HitTest(p)) continue;
    dragging_ = true;
    document_.ChooseComponent(screen->components[i]->id, dragKey_);
    return;
  }
  dragging_ = false;
  document_.SelectScreen();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  dragKey_ = 0;
  unsetCursor();
}

}  // namespace pv570
