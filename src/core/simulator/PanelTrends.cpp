// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelTrends.h"

#include <algorithm>

namespace pv570 {

// Curves are keyed by the item's place in the directory. A new curve gets next = now, so its first
// sample is taken on this call.
void PanelTrends::Sample(PanelTime now, const PanelScreen& screen, const PlcValues& values) {
  for (size_t i = 0; i < screen.items.size(); ++i) {
    const auto* trend = std::get_if<PanelGraphItem>(&screen.items[i]);
    if (trend == nullptr || !trend->trend) continue;
    // A trend with fewer than 2 points keeps 2, and an interval below one second is sampled every
    // second.
    const auto keep = static_cast<size_t>(std::max(trend->points, 2));
    const std::chrono::seconds interval(std::max(trend->interval, 1));
    Curve& curve = curves_.try_emplace(i, Curve{{}, now}).first->second;
    const int64_t value = values.Get(trend->point);
    // Never more than a full curve at once, however long the caller slept.
    for (size_t taken = 0; curve.next <= now && taken < keep; ++taken) {
      curve.samples.push_back(value);
      if (curve.samples.size() > keep) curve.samples.pop_front();
      curve.next += interval;
    }
    if (curve.next <= now) curve.next = now + interval;
  }
}

const std::deque<int64_t>& PanelTrends::samples(size_t item) const {
  // The static empty deque gives a reference that stays valid for items that have no curve.
  static const std::deque<int64_t> kNone;
  const auto it = curves_.find(item);
  return it == curves_.end() ? kNone : it->second.samples;
}

}  // namespace pv570
