// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves of the trend graphs of the screen shown: each samples its
// register at its own interval, keeps its last `points` samples, and starts
// afresh when its screen is shown again (the panel records only what it
// shows). Time comes from the caller, so a test passes it explicitly.

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>

#include "core/simulator/PanelImageReader.h"

namespace pv570 {

class PanelTrends {
 public:
  // Forgets every curve (another screen is shown).
  void Reset() { curves_.clear(); }
  // Takes the samples that are due at `now` for the trends of `screen`: the
  // first at once, then one per interval. Ticks further apart than the
  // interval take every sample missed, with the value read now.
  void Sample(PanelTime now, const PanelScreen& screen, const PlcValues& values);
  // The samples of the trend at `item` (its place in the screen's
  // directory), oldest first; empty before its first sample.
  const std::deque<int64_t>& samples(size_t item) const;

 private:
  struct Curve {
    std::deque<int64_t> samples;
    PanelTime next;
  };
  std::map<size_t, Curve> curves_;
};

}  // namespace pv570
