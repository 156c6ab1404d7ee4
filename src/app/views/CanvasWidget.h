// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor canvas: the document's current screen on 432 x 144 pixels as
// the panel shows it, with the selection or insert frame, shown 1 to 4
// times as large. It draws what the document holds and turns gestures into
// the document's selection and undo steps (placing a component in insert
// mode, selecting with clicks and the rubber band, dragging and nudging the
// selection); it keeps nothing of its own beyond the gesture under way, the
// insert tool and the zoom.
//
// Every rule of the canvas (the insert frame's snapping, the clamps, the
// drag steps, the hit test) works on 432 x 144 canvas pixels: a position
// under the mouse is taken to the canvas pixel it lies on before anything
// else, so a gesture gives the same dots at every zoom.
//
// A press beside the LCD, on whatever holds the canvas (the scroll area's
// viewport around it), starts a rubber band as a press on an empty dot
// does, so that a band can enclose components on the LCD's edge rows.

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/components/CUpLoadPic.h"
#include "core/components/ComponentKind.h"
#include "core/components/Geometry.h"
#include "core/project/CMainView.h"

namespace pv570 {

class CanvasRenderer;
class EditorDocument;

class CanvasWidget final : public QWidget {
  Q_OBJECT

 public:
  CanvasWidget(EditorDocument& document, const CanvasRenderer& renderer, QWidget* parent = nullptr);

  // Insert mode: the kind being placed, or nullopt.
  std::optional<ComponentKind> insertKind() const { return insertKind_; }
  // Starts placing a component of the kind with its default frame.
  void StartInsert(ComponentKind kind);
  // Starts placing a picture (its frame is 2.5 pixels per bitmap dot).
  void StartPictureInsert(std::unique_ptr<CUpLoadPic> picture);
  void EndInsert();
  // The frame following the mouse while inserting (canvas pixels).
  Rect insertFrame() const { return insertFrame_; }

  // The default insert frame of a kind (pixels): width x height.
  static Point DefaultFrameSize(ComponentKind kind);

  static constexpr int kMinZoom = 1;
  static constexpr int kMaxZoom = 4;
  // Screen pixels per canvas pixel.
  int zoom() const { return zoom_; }
  void SetZoom(int zoom);
  // The rubber band being drawn (canvas pixels), if any.
  std::optional<Rect> band() const { return band_; }

 signals:
  // Insert mode began or ended.
  void insertModeChanged();
  void zoomChanged(int zoom);
  // The LCD dot under the mouse, as the mouse moves over the canvas.
  void pointerAt(int dotX, int dotY);
  // The mouse left the canvas.
  void pointerLeft();
  // A drag or a key moved the selection; where it is now on the widget.
  void selectionMoved(const QRect& shownAt);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  enum class Gesture { None, Drag, Band };

  // The canvas pixel under a position of the widget.
  Point CanvasPoint(const QPointF& position) const;
  void MoveInsertFrame(Point p);
  void Place();
  void PressAt(Point p, Qt::KeyboardModifiers modifiers);
  void DragTo(Point p);
  void StretchBand(Point p);
  // A press, move or release on the surround, taken as the canvas's own.
  bool TakeFromSurround(QMouseEvent* event);
  // Tells where the selection went after a drag step or a nudge.
  void AnnounceMove();
  // The faint dot grid from 3x, as large as the canvas.
  QImage MakeGrid() const;
  EditorDocument& document_;
  const CanvasRenderer& renderer_;
  std::optional<ComponentKind> insertKind_;
  std::unique_ptr<CUpLoadPic> picture_;
  Rect insertFrame_;
  Gesture gesture_ = Gesture::None;
  Point dragAnchor_;
  int dragKey_ = 0;
  std::optional<Rect> band_;
  Point bandStart_;
  std::vector<ComponentId> bandBase_;  // kept with Shift
  ComponentId chooseOnRelease_ = 0;
  int zoom_ = 1;
  QImage grid_;
};

}  // namespace pv570
