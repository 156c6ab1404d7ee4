#pragma once
// The pages place their controls at fixed pixels, sized for the Chinese
// captions; English ones are longer.

class QWidget;

namespace pv570 {

// Widens each caption (label, check box, radio button) of `page` whose text
// would be cut off: into free room on its right, or, for a label, by taking
// the room from the control it names (which keeps its right edge). A caption
// that finds no room keeps its place, ends in "..." and shows its whole
// text as a tool tip.
void FitCaptions(QWidget* page);

// True when the caption's text fits the widget's width.
bool CaptionFits(const QWidget* caption);

}  // namespace pv570
