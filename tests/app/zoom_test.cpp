// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas at 1x to 4x: the same gesture gives the same dots at every
// zoom, the window grows, and the zoom is remembered.
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/document/EditorDocument.h"
#include "app/views/CanvasWidget.h"
#include "app/views/ZoomControl.h"

namespace pv570::test {
namespace {

// Mouse events at canvas pixels on a canvas shown `zoom` times as large:
// at the first or the last screen pixel of the canvas pixel, in turn.
struct ZoomedMouse {
  QWidget* canvas;
  int zoom;
  int turn = 0;
  QPoint At(QPoint p) { return p * zoom + QPoint(1, 1) * ((turn++ % 2) * (zoom - 1)); }
  void Click(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) { test::Click(canvas, At(p), m); }
  void Drag(QPoint from, QPoint to) {
    Press(canvas, At(from));
    for (int i = 1; i <= 6; ++i) MoveTo(canvas, At(from + (to - from) * i / 6), true);
    Release(canvas, At(to));
  }
};

struct Outcome {
  std::vector<uint8_t> bytes;
  size_t selected = 0;
};

// Insert, select, drag, rubber band and a group drag, at one zoom.
Outcome RunGestures(int zoom) {
  EditorFixture f;
  f.NewProject();
  f.w().canvas()->SetZoom(zoom);
  EXPECT_EQ(f.w().canvas()->size(), QSize(432 * zoom, 144 * zoom));
  ZoomedMouse m{f.w().canvas(), zoom};
  f.w().components().ToggleInsert(ComponentKind::Light);
  MoveTo(f.w().canvas(), m.At({31, 31}));
  m.Click({31, 31});
  f.w().components().ToggleInsert(ComponentKind::Text);
  m.Click({121, 62});
  m.Click({40, 40});
  m.Drag({40, 40}, {77, 53});
  m.Drag({5, 140}, {430, 3});  // the band takes both
  m.Drag({130, 70}, {160, 88});
  m.Click({150, 80}, Qt::ControlModifier);  // the text leaves the selection
  return {f.Bytes(), f.w().document().selection().size()};
}

TEST(Zoom, TheSameGestureGivesTheSameDotsAtEveryZoom) {
  const Outcome base = RunGestures(1);
  EXPECT_EQ(base.selected, 1u);
  for (int zoom = 2; zoom <= 4; ++zoom) {
    const Outcome zoomed = RunGestures(zoom);
    EXPECT_EQ(zoomed.bytes, base.bytes) << "zoom " << zoom;
    EXPECT_EQ(zoomed.selected, base.selected) << "zoom " << zoom;
  }
}

TEST(Zoom, CommandsBoxAndWheelShowOneValueWhichIsRemembered) {
  EditorFixture f;
  f.NewProject();
  CanvasWidget* canvas = f.w().canvas();
  QComboBox* box = f.w().zoom()->box();
  EXPECT_EQ(box->accessibleName(), QStringLiteral("缩放"));
  f.w().action(Command::ZoomIn)->trigger();
  f.w().action(Command::ZoomIn)->trigger();
  EXPECT_EQ(canvas->zoom(), 3);
  EXPECT_EQ(box->currentText(), QStringLiteral("300%"));
  for (int i = 0; i < 3; ++i) f.w().action(Command::ZoomIn)->trigger();
  EXPECT_EQ(canvas->zoom(), 4);
  QWheelEvent wheel(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &wheel);
  EXPECT_EQ(canvas->zoom(), 3);
  // Another window on the same settings opens at that zoom; Ctrl+0 goes back.
  auto other = f.AnotherWindow(f.asker);
  EXPECT_EQ(other->canvas()->zoom(), 3);
  f.w().action(Command::ZoomReset)->trigger();
  EXPECT_EQ(canvas->size(), QSize(432, 144));
}

TEST(Zoom, TheWindowOpensAtItsLeastSizeAndGrows) {
  EditorFixture f;
  f.NewProject();
  EXPECT_EQ(f.w().minimumSize(), QSize(750, 560));
  EXPECT_EQ(f.w().size(), QSize(750, 560));
  f.w().show();
  f.w().resize(1400, 900);
  QApplication::processEvents();
  EXPECT_EQ(f.w().size(), QSize(1400, 900));
  EXPECT_GT(f.w().screenList()->height(), 428);
  EXPECT_GT(f.w().canvas()->parentWidget()->width(), 700);
  // The image gauge measures a compile 150 ms after the last change, and its
  // pane is laid out at the status bar's next pass: both are over by then.
  QTest::qWait(400);
  ExpectTidy(&f.w(), QStringLiteral("editor at 1400 x 900"));
}

}  // namespace
}  // namespace pv570::test
