// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar pane that shows how much of the panel's memory the
// project's image takes. The image is compiled a moment after the last
// change (with the compiler that changes nothing), so typing never waits
// for it; a compile takes well under a millisecond. A screen reader hears
// the figure as the pane's description.

#include <QTimer>
#include <memory>

#include "core/image/ImageGaugeRule.h"
#include "panel/ReadoutLabel.h"

namespace pv570 {

class CompileSources;
class Project;

class ImageGaugePane final : public ReadoutLabel {
  Q_OBJECT

 public:
  ImageGaugePane(const std::string& dataDir, const Project& project, QWidget* parent);
  ~ImageGaugePane() override;

  // The project changed: measure again once the edits pause.
  void Schedule();
  // Measures now (the pause over, or a test that wants the figure).
  void Measure();
  const ImageGauge& gauge() const { return gauge_; }

 private:
  const Project& project_;
  std::unique_ptr<CompileSources> sources_;
  QTimer pause_;
  ImageGauge gauge_;
};

}  // namespace pv570
