// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/StatusPanes.h"

#include <QStatusBar>
#include <algorithm>

#include "app/document/EditorDocument.h"
#include "app/views/ElidedMessage.h"
#include "app/views/ImageGaugePane.h"
#include "core/datafiles/DriverFile.h"
#include "core/protocol/ProtocolNames.h"
#include "core/workspace/Workspace.h"

namespace pv570 {

StatusPanes::StatusPanes(QStatusBar& bar, EditorDocument& document, Workspace& workspace)
    : QObject(&bar), bar_(bar), document_(document), workspace_(workspace) {
  bar.setAccessibleName(tr("状态栏"));
  // The panes tell a screen reader their texts as well as their names.
  protocolPane_ = new ReadoutLabel(tr("协议"), &bar);
  protocolPane_->setText(tr("无协议"));
  protocolPane_->setFixedWidth(150);
  bar.addPermanentWidget(protocolPane_);
  gaugePane_ = new ImageGaugePane(workspace_.dataDir, document_.project(), &bar);
  bar.addPermanentWidget(gaugePane_);
  connect(&document_, &EditorDocument::changed, gaugePane_, &ImageGaugePane::Schedule);
  // No lock-key panes: an X11 or Wayland client cannot read the state of
  // Caps, Num and Scroll Lock portably, and a pane that may be wrong is
  // worse than none.
  connect(&bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
    if (text.isEmpty()) {
      bar_.showMessage(tr("就绪"));
    } else {
      bar_.setAccessibleDescription(text);
    }
  });
  bar.showMessage(tr("就绪"));
}

std::string StatusPanes::ShowProtocol() {
  const uint8_t code = document_.project().protocolCode();
  auto driver = LoadDriver(workspace_.dataDir, kDriverFileName, code);
  if (!driver) {
    protocolPane_->setText(tr("无协议"));
    return driver.error();
  }
  // The protocol in use becomes the one remembered for the next start.
  (void)workspace_.RememberDriver(*driver);
  workspace_.drivers.selectedPosition = driver->position;
  workspace_.drivers.currentCode = code;
  ShowProtocolText(QString::fromStdString(std::string(ProtocolShownName(code))) +
                   QStringLiteral(".%1").arg(driver->version));
  return {};
}

void StatusPanes::ShowProtocolText(const QString& text) { protocolPane_->setText(text); }

void StatusPanes::ShowPanelModel(int hardwareType) {
  protocolPane_->setText(hardwareType == 2   ? QStringLiteral("PV570 V4.5")
                         : hardwareType == 4 ? QStringLiteral("PV590 V1")
                                             : QStringLiteral("PV570 V4"));
}

void StatusPanes::Say(const QString& text, int milliseconds) {
  // Shown first, whole: a message hides the bar's widgets that are not
  // permanent, which gives it their room.
  bar_.showMessage(text, milliseconds);
  bar_.setAccessibleDescription(text);
  // A bar not shown has not been laid out: nothing to fit.
  if (!bar_.isVisible()) return;
  const QString fitted = FitMessage(text, bar_.fontMetrics(), MessageRoom());
  if (fitted.isEmpty() || fitted == text) return;
  bar_.showMessage(fitted, milliseconds);
  bar_.setAccessibleDescription(text);
}

int StatusPanes::MessageRoom() const {
  // The bar writes its message from 6 pixels in, up to 2 pixels before the
  // first widget shown, or 12 pixels before its right end.
  int right = bar_.width() - 12;
  for (const QWidget* child : bar_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) right = std::min(right, child->x() - 2);
  }
  return std::max(0, right - 6);
}

}  // namespace pv570
