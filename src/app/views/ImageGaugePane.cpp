// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/ImageGaugePane.h"

#include "core/image/CompileSources.h"
#include "core/project/Project.h"

namespace pv570 {
namespace {

// Long enough that a burst of typing or a drag compiles once, short enough
// that the figure seems to follow the edit.
constexpr int kPauseMs = 150;

}  // namespace

ImageGaugePane::ImageGaugePane(const std::string& dataDir, const Project& project, QWidget* parent)
    : ReadoutLabel(tr("画面数据容量"), parent), project_(project), sources_(std::make_unique<DataDirSources>(dataDir)) {
  setContentsMargins(6, 0, 6, 0);
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  connect(&pause_, &QTimer::timeout, this, &ImageGaugePane::Measure);
}

ImageGaugePane::~ImageGaugePane() = default;

void ImageGaugePane::Schedule() { pause_.start(); }

void ImageGaugePane::Measure() {
  pause_.stop();
  if (!project_.open) {
    gauge_ = {};
    clear();
    setToolTip({});
    setStyleSheet({});
    return;
  }
  gauge_ = MeasureImage(CompileImage(project_, *sources_));
  setText(QString::fromStdString(gauge_.text));
  setToolTip(QString::fromStdString(gauge_.detail));
  switch (gauge_.level) {
    case ImageGauge::Level::Fine: setStyleSheet({}); break;
    case ImageGauge::Level::Close: setStyleSheet(QStringLiteral("color: black; background: #f5c542;")); break;
    case ImageGauge::Level::Refused: setStyleSheet(QStringLiteral("color: white; background: #c0392b;")); break;
  }
}

}  // namespace pv570
