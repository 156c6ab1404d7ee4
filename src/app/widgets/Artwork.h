// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own artwork, drawn in code: toolbar and menu icons, the
// splash picture and the About picture.

#include <QIcon>
#include <QPixmap>

namespace pv570 {

enum class IconName {
  NewProject, Open, Save, Cut, Copy, Paste, About, Light, FunctionKey, Text, DynamicText, Register, Bar,
  Trend, Picture, NewScreen, CopyScreen, DeleteScreen, PanelSettings, AlarmList, Download, ScreenProperties,
  AlignLeft, AlignRight, AlignTop, AlignBottom, AlignHorizontalCentre, AlignVerticalCentre, DistributeHorizontally,
  DistributeVertically,
};

// The icon of a command: the desktop theme's where it has one for the
// common file and edit commands, else our drawing.
QIcon CommandIcon(IconName name);
// Our drawing of the icon, 18 x 17 pixels as the toolbar buttons are.
QPixmap DrawIcon(IconName name);
// The panel with the program's name, for the splash window and About box.
QPixmap DrawLogo(const QSize& size);

}  // namespace pv570
