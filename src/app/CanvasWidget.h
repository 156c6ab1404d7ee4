#pragma once
// The editor canvas: the current screen on 432 x 144 pixels as the panel
// shows it, with the selection or insert frame. Placing a component (insert
// mode), selecting and dragging happen here; every change is an undo step of
// the document.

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

  // True when the screen (not a component) is the selection.
  bool listFocus() const { return listFocus_; }
  void setListFocus(bool screenSelected);
  // A component is selected: the head of the current screen's list.
  bool componentSelected() const;

  // The default insert frame of a kind (pixels): width x height.
  static Point DefaultFrameSize(ComponentKind kind);

 signals:
  // Insert mode began or ended.
  void insertModeChanged();
  // The selection moved between the screen and a component.
  void selectionChanged();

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
  bool listFocus_ = true;
  bool dragging_ = false;
  Point dragAnchor_;
  int dragKey_ = 0;
};

}  // namespace pv570
