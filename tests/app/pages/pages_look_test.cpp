// Draws the main window with each page, as a person would see it. With
// PV570_SCREENSHOT_DIR set (run under a real X server, e.g. xvfb-run) the
// images are kept there as PNG files to be looked at.
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/pages/TextGridWidget.h"
#include "app/pages/pages_support.h"

namespace pv570::test {
namespace {

void Keep(QWidget& w, const char* name) {
  const QImage image = w.grab().toImage();
  ASSERT_FALSE(image.isNull());
  if (const char* dir = std::getenv("PV570_SCREENSHOT_DIR")) {
    EXPECT_TRUE(image.save(QString::fromUtf8(dir) + "/" + name + ".png"));
  }
}

TEST(PagesLook, EachPageInTheWindow) {
  const struct {
    uint8_t protocol;
    ComponentKind kind;
    const char* name;
  } pages[] = {
      {3, ComponentKind::Text, "page-text"},
      {3, ComponentKind::Register, "page-register"},
      {31, ComponentKind::Register, "page-register-protocol-31"},
      {1, ComponentKind::Register, "page-register-protocol-1"},
      {3, ComponentKind::DynamicText, "page-dynamic-text"},
      {3, ComponentKind::Picture, "page-picture"},
  };
  for (const auto& p : pages) {
    PageFixture f(p.protocol, p.kind, {90, 45});
    ASSERT_TRUE(f.page && f.page->isVisible());
    if (p.kind == ComponentKind::DynamicText) {
      auto* grid = Named<TextGridWidget>(f.page, "显示文本");
      const QRect cell = grid->visualRect(grid->model()->index(0, 1));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    Keep(f.w(), p.name);
  }
}

}  // namespace
}  // namespace pv570::test
