#pragma once
// The editor canvas: the document's current screen on 432 x 144 pixels as
// the panel shows it, with the selection or insert frame. It draws what the
// document holds and turns gestures into the document's selection and undo
// steps (placing a component in insert mode, selecting, dragging); it keeps
// nothing of its own beyond the gesture under way and the insert tool.

#include <QWidget>
#include <memory>
#include <optional>

#include "core/components/CUpLoadPic.h"
#include "core/components/ComponentKind.h"
#include "core/components/Geometry.h"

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

 signals:
  // Insert mode began or ended.
  void insertModeChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void MoveInsertFrame(Point p);
  void Place();
  void SelectAt(Point p);

  EditorDocument& document_;
  const CanvasRenderer& renderer_;
  std::optional<ComponentKind> insertKind_;
  std::unique_ptr<CUpLoadPic> picture_;
  Rect insertFrame_;
  bool dragging_ = false;
  Point dragAnchor_;
  int dragKey_ = 0;
};

}  // namespace pv570
