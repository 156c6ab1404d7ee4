// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/Artwork.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace pv570 {
namespace {

// The palette shared by every icon, so the drawings match each other.
const QColor kInk(40, 40, 40);
const QColor kPanel(64, 64, 64);
const QColor kAccent(30, 110, 200);
const QColor kRed(200, 40, 40);
const QColor kPaper(250, 250, 245);

// A sheet of paper outlined in ink. The pen and brush stay set afterwards, and the caller draws on
// with them.
void Page(QPainter& p, int x, int y, int w, int h) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(x, y, w, h);
}

// A 12 x 8 dark panel with two white text lines. It leaves the pen white, so a caller drawing
// after it sets its own pen first, as DeleteScreen and ScreenProperties do.
void Screen(QPainter& p, int x, int y) {
  p.setPen(kInk);
  p.setBrush(kPanel);
  p.drawRect(x, y, 12, 8);
  p.setPen(Qt::white);
  p.drawLine(x + 2, y + 3, x + 8, y + 3);
  p.drawLine(x + 2, y + 5, x + 6, y + 5);
}

// A cross whose arms reach 3 pixels each side of (x, y), drawn with a 2-pixel pen. The brush is
// not touched.
void Plus(QPainter& p, int x, int y, const QColor& c) {
  p.setPen(QPen(c, 2));
  p.drawLine(x - 3, y, x + 3, y);
  p.drawLine(x, y - 3, x, y + 3);
}

// An alignment: the guide line (none for spreading) and the blocks lined
// up on it.
struct AlignDrawing {
  IconName name;
  QLine guide;
  // Up to three blocks. Entries that list two leave the third a default QRect, which is null and
  // skipped when drawing.
  std::array<QRect, 3> blocks;
};

// Searched linearly by DrawAlignment, so the order does not matter. The spreading entries give an
// empty guide, a null line at (0,0)-(0,0), which is never drawn.
const AlignDrawing kAlignDrawings[] = {
    {IconName::AlignLeft, {2, 1, 2, 15}, {QRect(3, 3, 10, 4), QRect(3, 9, 6, 4)}},
    {IconName::AlignRight, {15, 1, 15, 15}, {QRect(5, 3, 10, 4), QRect(9, 9, 6, 4)}},
    {IconName::AlignTop, {1, 2, 16, 2}, {QRect(3, 3, 4, 10), QRect(10, 3, 4, 6)}},
    {IconName::AlignBottom, {1, 14, 16, 14}, {QRect(3, 4, 4, 10), QRect(10, 8, 4, 6)}},
    {IconName::AlignHorizontalCentre, {8, 1, 8, 15}, {QRect(3, 3, 11, 4), QRect(5, 9, 7, 4)}},
    {IconName::AlignVerticalCentre, {1, 8, 16, 8}, {QRect(3, 2, 4, 12), QRect(10, 4, 4, 8)}},
    {IconName::DistributeHorizontally, {}, {QRect(1, 4, 3, 9), QRect(7, 6, 4, 5), QRect(14, 3, 3, 11)}},
    {IconName::DistributeVertically, {}, {QRect(4, 1, 9, 3), QRect(6, 7, 5, 3), QRect(3, 13, 11, 3)}},
};

// Draws the blocks and then the guide, so the red line lies on top of them. It returns false
// without touching the painter when the name is not an alignment, leaving that name to the switch
// in DrawIcon.
bool DrawAlignment(QPainter& p, IconName name) {
  for (const AlignDrawing& d : kAlignDrawings) {
    if (d.name != name) continue;
    p.setPen(kInk);
    p.setBrush(kAccent);
    for (const QRect& block : d.blocks) {
      if (!block.isNull()) p.drawRect(block);
    }
    if (!d.guide.isNull()) {
      p.setPen(QPen(kRed, 1));
      p.drawLine(d.guide);
    }
    return true;
  }
  return false;
}

}  // namespace

QPixmap DrawIcon(IconName name) {
  // A QPixmap made with a size has undefined contents, so the fill is needed for the transparent
  // background.
  QPixmap pixmap(18, 17);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Crisp, pixel-aligned lines at this size. The round or slanted shapes (About, Light, AlarmList)
  // turn antialiasing back on in their own case.
  p.setRenderHint(QPainter::Antialiasing, false);
  // Alignments return here, so the switch's default only ever sees them if the table lacks one.
  if (DrawAlignment(p, name)) return pixmap;
  switch (name) {
    case IconName::NewProject:
      Page(p, 3, 1, 11, 14);
      Plus(p, 13, 12, kAccent);
      break;
    case IconName::Open:
      p.setPen(kInk);
      p.setBrush(QColor(230, 190, 80));
      p.drawRect(1, 5, 15, 10);
      p.drawRect(1, 3, 6, 2);
      break;
    case IconName::Save:
      p.setPen(kInk);
      p.setBrush(kAccent);
      p.drawRect(2, 1, 14, 14);
      p.setBrush(Qt::white);
      p.drawRect(5, 2, 8, 5);
      p.drawRect(5, 10, 8, 5);
      break;
    case IconName::Cut:
      p.setPen(QPen(kInk, 1));
      p.drawLine(5, 1, 11, 10);
      p.drawLine(12, 1, 6, 10);
      p.drawEllipse(2, 10, 4, 4);
      p.drawEllipse(11, 10, 4, 4);
      break;
    case IconName::Copy:
      Page(p, 2, 1, 8, 10);
      Page(p, 7, 5, 8, 10);
      break;
    case IconName::Paste:
      p.setPen(kInk);
      p.setBrush(QColor(190, 140, 70));
      p.drawRect(2, 2, 11, 13);
      Page(p, 7, 6, 8, 9);
      break;
    case IconName::About:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(kAccent);
      p.setBrush(kAccent);
      p.drawEllipse(2, 1, 14, 14);
      p.setPen(Qt::white);
      p.setFont(QFont(QStringLiteral("sans"), 9, QFont::Bold));
      p.drawText(QRect(2, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
      break;
    case IconName::Light:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(kInk);
      p.setBrush(QColor(250, 210, 40));
      p.drawEllipse(3, 2, 12, 12);
      break;
    case IconName::FunctionKey:
      p.setPen(kInk);
      p.setBrush(QColor(210, 210, 210));
      p.drawRoundedRect(2, 3, 14, 11, 2, 2);
      p.drawText(QRect(2, 3, 14, 11), Qt::AlignCenter, QStringLiteral("F"));
      break;
    case IconName::Text:
      p.setPen(kInk);
      p.setFont(QFont(QStringLiteral("serif"), 11, QFont::Bold));
      p.drawText(QRect(0, 0, 18, 17), Qt::AlignCenter, QStringLiteral("A"));
      break;
    case IconName::DynamicText:
      p.setPen(kAccent);
      p.setFont(QFont(QStringLiteral("serif"), 10, QFont::Bold));
      // The letter's box is raised 2 pixels and cut to 14 high, leaving room for the wave beneath
      // it between y 12 and 15.
      p.drawText(QRect(0, -2, 18, 14), Qt::AlignCenter, QStringLiteral("A"));
      p.drawLine(3, 14, 6, 12);
      p.drawLine(6, 12, 11, 15);
      p.drawLine(11, 15, 15, 12);
      break;
    case IconName::Register:
      p.setPen(kInk);
      p.setBrush(kPanel);
      p.drawRect(1, 3, 16, 10);
      p.setPen(Qt::white);
      p.setFont(QFont(QStringLiteral("monospace"), 7));
      p.drawText(QRect(1, 3, 16, 10), Qt::AlignCenter, QStringLiteral("123"));
      break;
    case IconName::Bar:
      p.setPen(kInk);
      p.setBrush(Qt::white);
      p.drawRect(6, 1, 6, 14);
      p.setBrush(kAccent);
      p.drawRect(6, 8, 6, 7);
      break;
    case IconName::Trend:
      p.setPen(kInk);
      p.drawLine(2, 1, 2, 15);
      p.drawLine(2, 15, 16, 15);
      p.setPen(QPen(kRed, 1));
      // A rising line with one dip, drawn in red over the ink axes.
      p.drawPolyline(QPolygon({QPoint(3, 12), QPoint(7, 7), QPoint(10, 10), QPoint(15, 3)}));
      break;
    case IconName::Picture:
      p.setPen(kInk);
      p.setBrush(QColor(200, 230, 250));
      p.drawRect(1, 2, 15, 12);
      p.setBrush(QColor(60, 140, 60));
      // A green hill standing on the frame's bottom, with a yellow sun drawn after it at the top
      // right.
      p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(7, 6), QPoint(11, 13)}));
      p.setBrush(QColor(250, 210, 40));
      p.drawEllipse(11, 4, 3, 3);
      break;
    case IconName::NewScreen:
      Screen(p, 1, 2);
      Plus(p, 13, 12, kAccent);
      break;
    case IconName::CopyScreen:
      Screen(p, 1, 1);
      Screen(p, 5, 7);
      break;
    case IconName::DeleteScreen:
      Screen(p, 1, 2);
      p.setPen(QPen(kRed, 2));
      p.drawLine(10, 9, 16, 15);
      p.drawLine(16, 9, 10, 15);
      break;
    case IconName::PanelSettings:
      p.setPen(kInk);
      p.setBrush(QColor(210, 210, 210));
      p.drawRect(1, 1, 16, 15);
      Screen(p, 3, 3);
      p.setBrush(kInk);
      // Three key marks of 2 x 1 at x 4, 8 and 12 under the small screen.
      for (int i = 0; i < 3; ++i) p.drawRect(4 + 4 * i, 13, 2, 1);
      break;
    case IconName::AlarmList:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(kInk);
      p.setBrush(kRed);
      // A warning triangle: its apex is at the top centre, its base on row 15, with a white stroke
      // and dot inside.
      p.drawPolygon(QPolygon({QPoint(9, 1), QPoint(17, 15), QPoint(1, 15)}));
      p.setPen(Qt::white);
      p.drawLine(9, 6, 9, 10);
      p.drawPoint(9, 13);
      break;
    case IconName::Download:
      p.setPen(kInk);
      p.setBrush(kAccent);
      // A downward arrow: a shaft from x 6 to 11 down to row 7, then a head widening to x 2 to 15
      // and ending at (8, 14). The line at row 16 is the floor it points to.
      p.drawPolygon(QPolygon({QPoint(6, 1), QPoint(11, 1), QPoint(11, 7), QPoint(15, 7), QPoint(8, 14),
                              QPoint(2, 7), QPoint(6, 7)}));
      p.drawLine(2, 16, 15, 16);
      break;
    case IconName::ScreenProperties:
      Screen(p, 1, 1);
      p.setPen(kInk);
      // Three property lines, at rows 11, 13 and 15, below the small screen.
      for (int i = 0; i < 3; ++i) p.drawLine(5, 11 + 2 * i, 16, 11 + 2 * i);
      break;
    default: break;  // the alignments, drawn above
  }
  return pixmap;
}

// Only the six file and edit commands get a theme name. Every other name goes straight to the
// drawn icon.
QIcon CommandIcon(IconName name) {
  const char* theme = nullptr;
  switch (name) {
    case IconName::NewProject: theme = "document-new"; break;
    case IconName::Open: theme = "document-open"; break;
    case IconName::Save: theme = "document-save"; break;
    case IconName::Cut: theme = "edit-cut"; break;
    case IconName::Copy: theme = "edit-copy"; break;
    case IconName::Paste: theme = "edit-paste"; break;
    default: break;
  }
  const QIcon ours(DrawIcon(name));
  // fromTheme returns the fallback `ours` when the theme has no such icon, so a result always
  // exists.
  return theme ? QIcon::fromTheme(QString::fromLatin1(theme), ours) : ours;
}

// The layout scales with the size. For 400 x 300 the body is at (40, 37) and is 320 x 187. The LCD
// is inset by 26 and 23 at the top left and by 26 and 70 at the bottom right, giving 268 x 94 at
// (66, 60). Its text is max(10, 94/3) = 31 points.
QPixmap DrawLogo(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(QColor(235, 238, 242));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = size.width();
  const int h = size.height();
  // The panel: a dark LCD in a grey case with a row of keys.
  const QRect body(w / 10, h / 8, w * 8 / 10, h * 5 / 8);
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(QColor(200, 202, 206));
  p.drawRoundedRect(body, 8, 8);
  const QRect lcd = body.adjusted(body.width() / 12, body.height() / 8, -body.width() / 12, -body.height() * 3 / 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(64, 64, 64));
  p.drawRect(lcd);
  p.setPen(Qt::white);
  QFont big(QStringLiteral("sans"), std::max(10, lcd.height() / 3), QFont::Bold);
  p.setFont(big);
  p.drawText(lcd, Qt::AlignCenter, QStringLiteral("PV570"));
  p.setBrush(QColor(120, 120, 125));
  p.setPen(Qt::NoPen);
  const int keys = 6;
  // Six keys spread over twice their count: 268 / 12 gives keys 22 wide on a 44-pixel pitch. They
  // start half a key in from the LCD's left and sit a quarter of the body's height above its
  // bottom, below the LCD.
  const int keyW = lcd.width() / (keys * 2);
  for (int i = 0; i < keys; ++i) {
    p.drawRoundedRect(lcd.left() + keyW / 2 + i * 2 * keyW, body.bottom() - body.height() / 4, keyW, keyW / 2 + 4, 2,
                      2);
  }
  p.setPen(QColor(40, 40, 40));
  // The name wraps, and gets smaller while it still would not fit (English
  // is wider than Chinese).
  const QRect below(2, body.bottom() + 4, w - 4, h - body.bottom() - 4);
  // Translated in the splash window's context, so the splash and About box show the same name.
  const QString name = QCoreApplication::translate("pv570::SplashWindow", "PV570 上位机画面设置工具");
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  // The text starts at max(9, h/18) points, 16 for a height of 300. The loop stops at 6 points
  // even when the text still does not fit.
  QFont small(QStringLiteral("sans"), std::max(9, h / 18));
  while (small.pointSize() > 6 && !below.contains(QFontMetrics(small).boundingRect(below, flags, name))) {
    small.setPointSize(small.pointSize() - 1);
  }
  p.setFont(small);
  p.drawText(below, flags, name);
  return pixmap;
}

}  // namespace pv570
