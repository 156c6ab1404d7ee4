// SPDX-License-Identifier: GPL-3.0-or-later
// New, copy and delete screen, and the screen properties page.
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/ask/EditorMessages.h"
#include "app/dialogs/ScreenDialogs.h"
#include "app/pages/ScreenPage.h"
#include "app/app_support.h"
#include "app/views/ScreenListView.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/ProjectMessages.h"
#include "core/text/Gbk.h"

namespace pv570::test {
namespace {

// Lists the screen numbers in list order, so tests can check that screens stay sorted.
std::vector<int> Numbers(const Project& p) {
  std::vector<int> n;
  for (const auto& s : p.screens) n.push_back(s.number);
  return n;
}

// A project with the screens numbered, each holding one light; screen 1 is
// the one New project made.
void AddScreens(EditorFixture& f, std::initializer_list<uint16_t> numbers) {
  // Queues a new-screen answer captioned 画面n before NewScreen takes it. The light is then placed
  // at the origin of the new screen, which has become the current one.
  for (uint16_t n : numbers) {
    f.asker->newScreens.push_back({n, QStringLiteral("画面%1").arg(n)});
    f.w().screens().NewScreen();
    f.w().components().ToggleInsert(ComponentKind::Light);
    Click(f.w().canvas(), {0, 0});
  }
}

// Column 0 of the screen list holds the padded number and column 1 holds the description.
QString RowText(MainWindow& w, int row, int column) { return w.screenList()->text(row, column); }

// The dialog starts at 2 within the range 1..65535, and the predicate says 2 is already in use.
// Accepting 2 shows the message and keeps the dialog open; after changing to 3, accept succeeds.
TEST(ScreenDialogs, NewScreenStaysOpenOnANumberInUse) {
  ScriptedAsker asker;
  NewScreenDialog dialog(asker, 2, [](uint16_t n) { return n == 2; });
  EXPECT_EQ(dialog.numberBox()->value(), 2);
  EXPECT_EQ(dialog.numberBox()->minimum(), 1);
  EXPECT_EQ(dialog.numberBox()->maximum(), 65535);
  dialog.show();
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(asker.shown.size(), 1u);
  EXPECT_EQ(asker.shown[0].caption, QString::fromUtf8(msg::kScreenExistsCaption.get()));
  EXPECT_EQ(asker.shown[0].text, QStringLiteral("2号画面已存在"));
  dialog.numberBox()->setValue(3);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Answer().number, 3);
}

TEST(ScreenDialogs, CopyToTheSameNumberIsReported) {
  ScriptedAsker asker;
  CopyScreenDialog dialog(asker, 65535);
  EXPECT_EQ(dialog.Target(), 1);  // 65535 + 1 wraps and is lifted into the range
  // Choosing the source's own number as the target is reported through the asker with the
  // same-screen caption.
  dialog.targetBox()->setValue(65535);
  dialog.accept();
  ASSERT_EQ(asker.shown.size(), 1u);
  EXPECT_EQ(asker.shown[0].text, QString::fromUtf8(msg::kCopySameScreen.get()));
  EXPECT_EQ(asker.shown[0].caption, QString::fromUtf8(msg::kSameScreenCaption.get()));
}

// Screens stay sorted by number: screen 3 goes in between 2 and 5 at index 2 and becomes current.
// Its targets are number − 1 = 2 and number + 1 = 4.
TEST(Screens, NewScreenGoesInNumberOrderAndBecomesCurrent) {
  EditorFixture f;
  f.NewProject();
  AddScreens(f, {2, 5});
  f.asker->newScreens.push_back({3, QStringLiteral("三")});
  f.w().screens().NewScreen();
  EXPECT_EQ(Numbers(f.project()), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(f.project().currentIndex, 2);
  EXPECT_EQ(f.project().screens[2].upScreen, 2);
  EXPECT_EQ(f.project().screens[2].downScreen, 4);
  EXPECT_EQ(RowText(f.w(), 2, 0), QStringLiteral(" 3"));
  EXPECT_EQ(RowText(f.w(), 2, 1), QStringLiteral("三"));
  EXPECT_EQ(f.w().screenList()->currentRow(), 2);

  // A click on a row makes its screen the one edited.
  ScreenListView* list = f.w().screenList();
  // Clicks the centre of row 0, column 1, in viewport coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
  EXPECT_EQ(f.project().currentIndex, 0);
  EXPECT_EQ(f.w().screenPage()->titleLabel()->text(), QStringLiteral("1号画面"));
}

// The copy of screen 5 takes the source's description and light, goes to index 1 in number order
// and becomes current. Its up and down targets come from its own number 2, giving 1 and 3.
TEST(Screens, CopyToANewNumber) {
  EditorFixture f;
  f.NewProject();
  AddScreens(f, {5, 8});
  f.w().document().SetCurrentScreen(1);  // screen 5
  f.asker->copyTargets.push_back(2);
  f.w().screens().CopyScreen();
  EXPECT_EQ(Numbers(f.project()), (std::vector<int>{1, 2, 5, 8}));
  const CMainView& copy = f.project().screens[1];
  EXPECT_EQ(f.project().currentIndex, 1);
  EXPECT_EQ(GbkToUtf8Lossy(copy.description), "画面5");
  EXPECT_EQ(copy.components.size(), 1u);
  EXPECT_EQ(copy.upScreen, 1);
  EXPECT_EQ(copy.downScreen, 3);
  EXPECT_EQ(f.project().screens[2].components.size(), 1u);  // the source is unchanged
  EXPECT_EQ(RowText(f.w(), 1, 1), QStringLiteral("画面5"));
}

// Copying onto an existing number asks first, and declining leaves the bytes untouched. Accepting
// replaces the content with the source's, which is empty for screen 1, but keeps the target's own
// up and down targets.
TEST(Screens, CopyOntoAnExistingScreenAsksAndKeepsItsTargets) {
  EditorFixture f;
  f.NewProject();
  AddScreens(f, {8});
  f.project().screens[1].upScreen = 40;  // as a file may hold it
  f.w().document().SetCurrentScreen(0);
  const auto before = f.Bytes();

  f.asker->copyTargets.push_back(8);
  f.asker->confirms.push_back(false);
  f.w().screens().CopyScreen();
  EXPECT_EQ(f.asker->LastText(), QStringLiteral("8号画面已经存在，要替换吗?"));
  EXPECT_EQ(f.Bytes(), before);

  f.asker->copyTargets.push_back(8);
  f.asker->confirms.push_back(true);
  f.w().screens().CopyScreen();
  const CMainView& target = f.project().screens[1];
  EXPECT_EQ(target.number, 8);
  EXPECT_TRUE(target.components.empty());  // screen 1 has none
  EXPECT_EQ(target.description, "");
  EXPECT_EQ(target.upScreen, 40);
  EXPECT_EQ(target.downScreen, 9);
  EXPECT_EQ(f.project().currentIndex, 1);

  // Screen 8 is current now, so copying it to 8 targets itself and adds no screen.
  f.asker->copyTargets.push_back(8);  // onto itself: nothing
  f.w().screens().CopyScreen();
  EXPECT_EQ(f.project().screens.size(), 2u);
}

// With no confirmation queued, the delete is cancelled. Deleting the last screen in the list makes
// the one before it current, and deleting any other makes the following one current. Deleting the
// only screen leaves a fresh screen 1 with no components, up target 0 and down target 2.
TEST(Screens, DeleteAsksAndPicksTheNextCurrent) {
  EditorFixture f;
  f.NewProject();
  AddScreens(f, {2, 3});
  const auto before = f.Bytes();
  f.w().screens().DeleteScreen();  // unanswered: cancelled
  EXPECT_EQ(f.asker->LastText(), QStringLiteral("确实要删除3号画面吗?"));
  EXPECT_EQ(f.Bytes(), before);

  f.asker->confirms.push_back(true);
  f.w().screens().DeleteScreen();  // the last in the list: the one before becomes current
  EXPECT_EQ(Numbers(f.project()), (std::vector<int>{1, 2}));
  EXPECT_EQ(f.project().currentIndex, 1);
  f.w().document().SetCurrentScreen(0);
  f.asker->confirms.push_back(true);
  f.w().screens().DeleteScreen();  // otherwise the following one
  EXPECT_EQ(Numbers(f.project()), (std::vector<int>{2}));
  EXPECT_EQ(f.w().screenList()->rowCount(), 1);

  f.asker->confirms.push_back(true);
  f.w().screens().DeleteScreen();  // the only one: a fresh screen 1
  ASSERT_EQ(Numbers(f.project()), (std::vector<int>{1}));
  EXPECT_TRUE(f.project().screens[0].components.empty());
  EXPECT_EQ(f.project().screens[0].upScreen, 0);
  EXPECT_EQ(f.project().screens[0].downScreen, 2);
  EXPECT_EQ(RowText(f.w(), 0, 0), QStringLiteral(" 1"));
}

TEST(Screens, DeleteKeyDeletesTheSelection) {
  EditorFixture f;
  f.NewProject();
  // Shows and activates the window so that key clicks reach it.
  ShowActive(&f.w());
  f.w().components().ToggleInsert(ComponentKind::Light);
  Click(f.w().canvas(), {0, 0});
  QTest::keyClick(&f.w(), Qt::Key_Delete);
  EXPECT_TRUE(f.project().CurrentScreen()->components.empty());
  f.asker->confirms.push_back(false);
  // After the light is deleted, the selection is empty and the screen itself counts as selected,
  // so Delete asks about the screen.
  QTest::keyClick(&f.w(), Qt::Key_Delete);  // the screen is selected now: asks
  EXPECT_EQ(f.asker->LastText(), QStringLiteral("确实要删除1号画面吗?"));
}

// Each field edit is one undo step, however many characters are typed, so the description plus the
// up target give steps + 2. Undo reverses them in the opposite order.
TEST(ScreenPage, TypingShowsInTheListAndIsOneStepPerField) {
  EditorFixture f;
  f.NewProject();
  f.w().show();
  ScreenPage* page = f.w().screenPage();
  ASSERT_TRUE(page->isVisible());
  EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("1号画面"));
  const auto before = f.Bytes();
  const int steps = f.w().document().undoStack().count();

  Type(page->descriptionEdit(), QStringLiteral("主画面"));
  EXPECT_EQ(RowText(f.w(), 0, 1), QStringLiteral("主画面"));
  TypeNumber(page->upBox(), "70");
  EXPECT_EQ(f.project().screens[0].upScreen, 70);
  EXPECT_EQ(f.w().document().undoStack().count(), steps + 2);
  EXPECT_TRUE(f.w().document().isModified());

  f.w().document().undoStack().undo();
  EXPECT_EQ(page->upBox()->value(), 0);
  f.w().document().undoStack().undo();
  EXPECT_EQ(RowText(f.w(), 0, 1), QString());
  EXPECT_EQ(page->descriptionEdit()->text(), QString());
  EXPECT_EQ(f.Bytes(), before);

  // A character the panel cannot show is refused where it is typed, and
  // the status bar says which.
  Type(page->descriptionEdit(), QStringLiteral("€"));
  EXPECT_EQ(page->descriptionEdit()->text(), QString());
  EXPECT_TRUE(f.w().statusBar()->currentMessage().contains(QStringLiteral("€")));
  EXPECT_EQ(f.Bytes(), before);
}

}  // namespace
}  // namespace pv570::test
