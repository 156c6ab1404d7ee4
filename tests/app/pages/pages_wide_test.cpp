// SPDX-License-Identifier: GPL-3.0-or-later
// Pages on a wide window stay compact: their columns keep their natural
// width and what is left over stays empty at the right, so a caption is
// never far from its field.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/pages/pages_support.h"

namespace pv570::test {
namespace {

// The right edge of the page's rightmost visible control, in page pixels.
int RightmostControl(QWidget* page) {
  int right = 0;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    right = std::max(right, w->mapTo(page, QPoint(w->width(), 0)).x());
  }
  return right;
}

TEST(PagesWide, ColumnsKeepTheirNaturalWidthOnAWideWindow) {
  for (ComponentKind kind : {ComponentKind::Register, ComponentKind::Text, ComponentKind::Light,
                             ComponentKind::FunctionKey, ComponentKind::DynamicText, ComponentKind::Bar,
                             ComponentKind::Trend}) {
    SCOPED_TRACE(int(kind));
    PageFixture f(3, kind, {90, 45});
    ASSERT_TRUE(f.page && f.page->isVisible());
    f.w().resize(1800, 800);
    QApplication::processEvents();
    ASSERT_GT(f.page->width(), 1200);
    const int natural = f.page->sizeHint().width();
    EXPECT_LE(RightmostControl(f.page), natural);
    // Growing further moves nothing.
    const int right = RightmostControl(f.page);
    f.w().resize(2400, 800);
    QApplication::processEvents();
    EXPECT_EQ(RightmostControl(f.page), right);
  }
}

}  // namespace
}  // namespace pv570::test
