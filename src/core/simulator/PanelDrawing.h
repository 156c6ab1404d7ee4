#pragma once
// The dots of one decoded component, or of the alarm list, as the panel
// draws them into its 192 x 64 LCD. Glyphs come from the image itself,
// except the digits of registers, which come from the panel's character set.

#include "core/datafiles/DotImage.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

void DrawPanelItem(DotImage& lcd, const PanelImage& image, const PanelCharacterSet* characters,
                   const PanelItem& item, const PlcValues& values);

// The texts of the alarms whose bit is set, one per 16-dot line from the top.
void DrawPanelAlarmList(DotImage& lcd, const PanelImage& image, const PlcValues& values);

}  // namespace pv570
