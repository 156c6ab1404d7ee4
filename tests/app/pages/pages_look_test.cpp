// SPDX-License-Identifier: GPL-3.0-or-later
// Each page in the window's page area, in both languages, as a person would
// see it: every caption whole, every control inside the page area, none
// over another, each with its name. With PV570_SCREENSHOT_DIR set (run under
// a real X server, e.g. xvfb-run) the images are kept there as PNG files to
// be looked at.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/EditorLanguage.h"
#include "app/pages/ScreenPage.h"
#include "app/binder/TextGridWidget.h"
#include "app/pages/pages_support.h"

namespace pv570::test {
namespace {

struct PageCase {
  uint8_t protocol;
  ComponentKind kind;
  const char* name;
  const char* action = nullptr;  // a function key's action button (FunctionKeyPage's source text)
};

const PageCase kPages[] = {
    {3, ComponentKind::Text, "page-text"},
    {3, ComponentKind::Register, "page-register"},
    {31, ComponentKind::Register, "page-register-protocol-31"},
    {1, ComponentKind::Register, "page-register-protocol-1"},
    {3, ComponentKind::DynamicText, "page-dynamic-text"},
    {31, ComponentKind::DynamicText, "page-dynamic-text-protocol-31"},
    {3, ComponentKind::Picture, "page-picture"},
    {3, ComponentKind::Light, "page-light"},
    {31, ComponentKind::Light, "page-light-protocol-31"},
    {3, ComponentKind::FunctionKey, "page-function-key-coil"},
    {3, ComponentKind::FunctionKey, "page-function-key-jump", "画面跳转"},
    {3, ComponentKind::FunctionKey, "page-function-key-register", "设定寄存器"},
    {31, ComponentKind::FunctionKey, "page-function-key-register-protocol-31", "设定寄存器"},
    {3, ComponentKind::Bar, "page-bar"},
    {31, ComponentKind::Bar, "page-bar-protocol-31"},
    {3, ComponentKind::Trend, "page-trend"},
};

// The page area of the window: what the user sees of a page.
QWidget* PageArea(QWidget* page) { return page->parentWidget(); }

void Keep(QWidget* area, const QString& name) {
  const QImage image = area->grab().toImage();
  ASSERT_FALSE(image.isNull());
  if (const char* dir = std::getenv("PV570_SCREENSHOT_DIR")) {
    EXPECT_TRUE(image.save(QString::fromUtf8(dir) + "/" + name + ".png"));
  }
}

class PagesLook : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { ASSERT_TRUE(UseEditorLanguage(GetParam())); }
  void TearDown() override { (void)UseEditorLanguage(Language::Chinese); }
  static QString Named(const char* name) {
    return QString::fromUtf8(GetParam() == Language::English ? "en-" : "zh-") + QString::fromUtf8(name);
  }
};

TEST_P(PagesLook, EachPageInTheWindow) {
  for (const PageCase& p : kPages) {
    SCOPED_TRACE(p.name);
    PageFixture f(p.protocol, p.kind, {90, 45});
    ASSERT_TRUE(f.page && f.page->isVisible());
    if (p.action) {
      const QString caption = QCoreApplication::translate("pv570::FunctionKeyPage", p.action);
      for (QAbstractButton* button : f.page->findChildren<QAbstractButton*>()) {
        if (button->text() == caption) button->click();
      }
    }
    if (p.kind == ComponentKind::DynamicText) {
      auto* grid = f.page->findChild<TextGridWidget*>();
      ASSERT_NE(grid, nullptr);
      const QRect cell = grid->visualRect(grid->model()->index(0, 1));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    Keep(PageArea(f.page), Named(p.name));
    ExpectTidy(PageArea(f.page), QString::fromUtf8(p.name));
  }
}

TEST_P(PagesLook, ScreenPageInTheWindow) {
  EditorFixture f;
  f.NewProject();
  ShowActive(&f.w());
  ScreenPage* page = f.w().screenPage();
  ASSERT_TRUE(page->isVisible());
  Keep(PageArea(page), Named("page-screen"));
  ExpectTidy(PageArea(page), QStringLiteral("screen page"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PagesLook, ::testing::Values(Language::Chinese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& each) { return each.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace pv570::test
