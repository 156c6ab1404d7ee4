// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/PositionPane.h"

#include <QStatusBar>

#include "app/document/EditorDocument.h"
#include "app/views/CanvasWidget.h"
#include "core/project/GroupEdits.h"
#include "panel/ReadoutLabel.h"

namespace pv570 {

// The canvas is the QObject parent, so the pane is destroyed with the canvas. The label itself
// belongs to the bar.
PositionPane::PositionPane(CanvasWidget& canvas, const EditorDocument& document, QStatusBar& bar)
    : QObject(&canvas), document_(document) {
  label_ = new ReadoutLabel(tr("位置"), &bar);
  // Wide enough for the longest reading, so the panes beside it stay put.
  const QString widest = tr("选区 (%1, %2) %3 x %4").arg(188).arg(60).arg(192).arg(64);
  // The label is given the width of that reading plus 8 pixels.
  label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(widest) + 8);
  // Index 0 puts the pane before the panes added later with `addPermanentWidget`.
  bar.insertPermanentWidget(0, label_);
  connect(&canvas, &CanvasWidget::pointerAt, this, &PositionPane::ShowDot);
  // Leaving the canvas empties the pane until the mouse returns.
  connect(&canvas, &CanvasWidget::pointerLeft, label_, &QLabel::clear);
  connect(&canvas, &CanvasWidget::selectionMoved, this, &PositionPane::ShowSelection);
}

void PositionPane::ShowDot(int x, int y) { label_->setText(QStringLiteral("(%1, %2)").arg(x).arg(y)); }

// The rectangle sent by `selectionMoved` is not used. The box is worked out again in LCD dots from
// the document. With no screen or no selected component, the label keeps its last text.
void PositionPane::ShowSelection() {
  const CMainView* screen = document_.currentScreen();
  if (!screen || !document_.HasComponentSelection()) return;
  const Rect box = GroupDotBox(*screen, document_.selection());
  label_->setText(tr("选区 (%1, %2) %3 x %4").arg(box.left).arg(box.top).arg(box.width()).arg(box.height()));
}

}  // namespace pv570
