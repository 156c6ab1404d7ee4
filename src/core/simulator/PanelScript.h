// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of the virtual panel without a window: a screen, a list of keys,
// and the dots shown at the end (pv570-panel --lcd). The PLC's values come
// from a source, so the same run works on a table loaded from a file or on
// a live link to a PLC.

#include <optional>
#include <vector>

#include "core/Result.h"
#include "core/datafiles/DotImage.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

// Where the panel's PLC values come from and where its writes go.
class PlcValueSource {
 public:
  virtual ~PlcValueSource() = default;
  // Brings the values of `points` up to date in `values`.
  virtual Status Refresh(const std::vector<PlcPoint>& points, PlcValues& values) = 0;
  // Sends one value the panel wrote (the table holds it already).
  virtual Status Send(const PanelWrite& write) = 0;
};

// The table alone: its values are the PLC's, and writes stay in it.
class TableValueSource final : public PlcValueSource {
 public:
  Status Refresh(const std::vector<PlcPoint>&, PlcValues&) override { return Status::Ok(); }
  Status Send(const PanelWrite&) override { return Status::Ok(); }
};

struct PanelScript {
  std::optional<int> screen;  // none: the image's initial screen
  std::vector<PanelKey> keys;
};

// Shows the screen, then presses and releases each key in turn, with the
// values refreshed and the panel's periodic work done (at `now`, so no
// time passes) around every key; the panel's writes go to the source as
// they happen. Returns the dots shown at the end, or the error: a screen
// the image does not have, or the source's.
Result<DotImage> RunPanelScript(VirtualPanel& panel, PlcValues& values, PlcValueSource& source,
                                const PanelScript& script, PanelTime now);

}  // namespace pv570
