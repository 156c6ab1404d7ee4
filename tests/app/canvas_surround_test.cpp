// SPDX-License-Identifier: GPL-3.0-or-later
// The frame around the LCD: a rubber band may start beside the LCD, on the
// scroll area around the canvas, and so enclose components on the LCD's
// edge rows and columns.
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/document/EditorDocument.h"
#include "app/views/CanvasWidget.h"
#include "core/components/ComponentFactory.h"
#include "core/project/GroupEdits.h"

namespace pv570::test {
namespace {

TEST(CanvasSurround, ABandFromBesideTheLcdEnclosesComponentsOnItsEdges) {
  EditorFixture f;
  f.NewProject();
  ShowActive(&f.w());
  EditorDocument& doc = f.w().document();
  // Lights in the LCD's top-left and bottom-right corners.
  for (const Point at : {Point{0, 0}, Point{396, 108}}) {
    ASSERT_TRUE(doc.Place(CreateComponentAt(ComponentKind::Light, at, f.project().profile()), QStringLiteral("插入")).ok());
  }
  const auto& list = f.project().CurrentScreen()->components;
  const ComponentId bottomRight = list[0]->id, topLeft = list[1]->id;
  ASSERT_EQ(DotBox(*list[1]), (Rect{0, 0, 16, 16}));
  ASSERT_EQ(DotBox(*list[0]), (Rect{176, 48, 192, 64}));

  CanvasWidget* canvas = f.w().canvas();
  QWidget* surround = canvas->parentWidget();
  struct Case {
    QPoint from;  // canvas pixels, beside the LCD
    QPoint to;
    ComponentId enclosed;
  };
  const Case cases[] = {{{-20, -12}, {60, 60}, topLeft}, {{445, 150}, {380, 90}, bottomRight}};
  for (const Case& c : cases) {
    doc.SelectScreen();
    const QPoint from = canvas->mapTo(surround, c.from);
    ASSERT_FALSE(canvas->geometry().contains(from));
    ASSERT_TRUE(surround->rect().contains(from)) << "no room beside the LCD";
    Press(surround, from);
    MoveTo(surround, canvas->mapTo(surround, c.to), true);
    EXPECT_TRUE(canvas->band());
    Release(surround, canvas->mapTo(surround, c.to));
    EXPECT_FALSE(canvas->band());
    EXPECT_EQ(doc.selection(), std::vector<ComponentId>{c.enclosed});
  }
  // A click beside the LCD lets go of the selection, as one on an empty dot.
  Click(surround, canvas->mapTo(surround, QPoint(-20, -12)));
  EXPECT_TRUE(doc.selection().empty());
}

}  // namespace
}  // namespace pv570::test
