// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/ZoomControl.h"

#include <QComboBox>
#include <QSettings>
#include <QStatusBar>

#include "app/views/CanvasWidget.h"

namespace pv570 {
namespace {

const QString kZoomKey = QStringLiteral("canvasZoom");

}  // namespace

// Parented to the canvas, so it is destroyed with it. The saved zoom is applied before the box
// selects an item, so the first selection already shows the restored value.
ZoomControl::ZoomControl(CanvasWidget& canvas, QStatusBar& bar, QString settingsFile)
    : QObject(&canvas), canvas_(canvas), settingsFile_(std::move(settingsFile)) {
  box_ = new QComboBox(&bar);
  box_->setAccessibleName(tr("缩放"));
  box_->setToolTip(tr("画布的缩放"));
  box_->setFocusPolicy(Qt::ClickFocus);
  // One item per whole zoom factor: the text is the percentage and the data the factor, e.g.
  // factor 2 shows "200%".
  for (int zoom = CanvasWidget::kMinZoom; zoom <= CanvasWidget::kMaxZoom; ++zoom) {
    box_->addItem(QStringLiteral("%1%").arg(zoom * 100), zoom);
  }
  bar.addPermanentWidget(box_);
  if (!settingsFile_.isEmpty()) {
    // An absent key gives 1.
    canvas_.SetZoom(QSettings(settingsFile_, QSettings::IniFormat).value(kZoomKey, 1).toInt());
  }
  // If no item carries the canvas's zoom, findData gives -1 and the box shows no selection.
  box_->setCurrentIndex(box_->findData(canvas_.zoom()));
  // activated fires only on a user's choice, not on setCurrentIndex, so Shown's reselection does
  // not loop back into SetZoom.
  connect(box_, &QComboBox::activated, this, [this](int index) { canvas_.SetZoom(box_->itemData(index).toInt()); });
  // Every zoom change the canvas announces, whatever caused it, reaches the box and the settings
  // through here.
  connect(&canvas_, &CanvasWidget::zoomChanged, this, &ZoomControl::Shown);
}

// These commands only ask the canvas. The box and the saved value follow through Shown when the
// canvas announces the change.
void ZoomControl::ZoomIn() { canvas_.SetZoom(canvas_.zoom() + 1); }
void ZoomControl::ZoomOut() { canvas_.SetZoom(canvas_.zoom() - 1); }
void ZoomControl::Reset() { canvas_.SetZoom(1); }

void ZoomControl::Shown(int zoom) {
  box_->setCurrentIndex(box_->findData(zoom));
  if (!settingsFile_.isEmpty()) QSettings(settingsFile_, QSettings::IniFormat).setValue(kZoomKey, zoom);
}

}  // namespace pv570
