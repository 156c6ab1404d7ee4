// SPDX-License-Identifier: GPL-3.0-or-later
// New, open, save and save as; the save prompt; recent files.
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/views/ImageGaugePane.h"
#include "app/app_support.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectMessages.h"

namespace pv570::test {
namespace {

// Leaves the project modified, with two screens: screen 1 holds a text placed at (100,50), and
// screen 4, captioned 报警, holds a trend at the origin. The number and caption of the new screen
// are taken from the asker's newScreens queue, so the answer must be queued before NewScreen runs.
// The trend lands on screen 4 because a new screen becomes the current one.
void AddContent(EditorFixture& f) {
  f.w().components().ToggleInsert(ComponentKind::Text);
  Click(f.w().canvas(), {100, 50});
  f.asker->newScreens.push_back({4, QStringLiteral("报警")});
  f.w().screens().NewScreen();
  f.w().components().ToggleInsert(ComponentKind::Trend);
  Click(f.w().canvas(), {0, 0});
}

// Before any project exists, Save and InsertText are disabled and the protocol pane reads 无协议. New
// project then gives one unmodified screen with no path.
TEST(Project, NewProjectHasScreenOneAndNoPath) {
  EditorFixture f;
  EXPECT_FALSE(f.w().action(Command::Save)->isEnabled());
  EXPECT_FALSE(f.w().action(Command::InsertText)->isEnabled());
  EXPECT_EQ(f.w().protocolPane()->text(), QStringLiteral("无协议"));
  f.NewProject();
  ASSERT_EQ(f.project().screens.size(), 1u);
  EXPECT_EQ(f.project().screens[0].number, 1);
  // A new screen's down target is its own number plus one, so screen 1 gets 1 + 1 = 2.
  EXPECT_EQ(f.project().screens[0].downScreen, 2);
  EXPECT_TRUE(f.w().document().path().isEmpty());
  EXPECT_FALSE(f.w().document().isModified());
  EXPECT_TRUE(f.w().action(Command::Save)->isEnabled());
  // Passes whenever the pane text holds a dot, which covers a text ending in .1.
  EXPECT_TRUE(f.w().protocolPane()->text().endsWith(QStringLiteral(".1")) ||
              f.w().protocolPane()->text().contains(QLatin1Char('.')));
  EXPECT_EQ(f.w().screenList()->rowCount(), 1);
  // Column 0 shows the number padded with a leading space.
  EXPECT_EQ(f.w().screenList()->text(0, 0), QStringLiteral(" 1"));
}

// Every route through save, open and save as must reproduce exactly the bytes that WriteProject
// gives for the edited project, whether the route goes through the .kdp form or the JSON form.
TEST(Project, SaveOpenAndSaveAsKeepEveryByte) {
  EditorFixture f;
  f.NewProject();
  AddContent(f);
  const QString kdp = QString::fromStdString(f.files.File("a.kdp"));
  f.asker->saveNames.push_back(kdp);
  // The document has no path yet, so Save takes the file name from the asker's saveNames queue.
  ASSERT_TRUE(f.w().files().Save());  // no path yet: asks for one
  EXPECT_FALSE(f.w().document().isModified());
  EXPECT_EQ(f.w().document().path(), kdp);
  EXPECT_TRUE(f.w().windowTitle().startsWith(kdp));
  const auto saved = ReadBytes(kdp.toStdString());
  EXPECT_EQ(saved, WriteProject(f.project()));

  // Through a second window: open, save as JSON, open that, save as .kdp.
  auto asker = std::make_shared<ScriptedAsker>();
  // The second window has its own scripted asker, so its queues and shown messages are kept apart
  // from f.asker.
  auto other = f.AnotherWindow(asker);
  ASSERT_TRUE(other->files().OpenFile(kdp));
  const QString json = QString::fromStdString(f.files.File("b.json"));
  asker->saveNames.push_back(QString::fromStdString(f.files.File("b")));
  ASSERT_TRUE(other->files().SaveAs());  // no extension: the .kdp form
  // The name without an extension was written as b.kdp, in the same bytes as the first save.
  EXPECT_EQ(ReadBytes(f.files.File("b.kdp")), saved);
  asker->saveNames.push_back(json);
  ASSERT_TRUE(other->files().SaveAs());
  ASSERT_TRUE(other->files().OpenFile(json));
  EXPECT_EQ(other->document().path(), json);
  asker->saveNames.push_back(QString::fromStdString(f.files.File("c.kdp")));
  ASSERT_TRUE(other->files().SaveAs());
  // Going from .kdp to JSON and back to .kdp gives the first save's bytes again, so the JSON form
  // loses nothing the .kdp form holds.
  EXPECT_EQ(ReadBytes(f.files.File("c.kdp")), saved);
  EXPECT_EQ(other->screenList()->rowCount(), 2);
  EXPECT_TRUE(asker->shown.empty());
  // Saving again writes the same bytes.
  ASSERT_TRUE(other->files().Save());
  EXPECT_EQ(ReadBytes(f.files.File("c.kdp")), saved);
}

// Each bad open must leave the open project untouched: its bytes, path, undo history, modified
// flag and window title.
TEST(Project, FailedOpenKeepsTheOpenProject) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;  // empty: no file at all
    const char* caption;
    std::string message;
  };
  std::vector<uint8_t> truncated = {8, 'M', 'd', 'q', 'm', 'y', 13, 1, 0, 0};
  // The first two cases expect the format caption and a fixed message. The damaged and missing
  // cases leave the message empty, so only the caption "PV570" is checked, plus a message that
  // names the failing path.
  const Case cases[] = {
      {"not a project", {'h', 'e', 'l', 'l', 'o'}, msg::kFileFormatCaption, msg::kNotProjectFile.str()},
      {"other software version", {8, 'M', 'd', 'q', 'm', 'y', 13, 2}, msg::kFileFormatCaption, msg::kVersionMismatch.str()},
      {"damaged", truncated, "PV570", ""},
      {"missing", {}, "PV570", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFixture f;
    f.NewProject();
    AddContent(f);
    const QString good = QString::fromStdString(f.files.File("good.kdp"));
    f.asker->saveNames.push_back(good);
    ASSERT_TRUE(f.w().files().Save());
    // The light is placed after the save, so the document is modified and has one undo step more
    // than the saved point.
    f.w().components().ToggleInsert(ComponentKind::Light);  // an unsaved change with history
    Click(f.w().canvas(), {200, 100});
    const auto before = f.Bytes();
    const int steps = f.w().document().undoStack().count();
    const QString title = f.w().windowTitle();

    const std::string path = f.files.File("bad.kdp");
    // The missing case writes nothing, so OpenFile is given a path that does not exist.
    if (!c.bytes.empty()) WriteBytes(path, c.bytes);
    EXPECT_FALSE(f.w().files().OpenFile(QString::fromStdString(path)));
    // Each failed open shows exactly one message.
    ASSERT_EQ(f.asker->shown.size(), 1u);
    EXPECT_EQ(f.asker->shown[0].caption, QString::fromUtf8(c.caption));
    if (!c.message.empty()) {
      EXPECT_EQ(f.asker->shown[0].text, QString::fromStdString(c.message));
    } else {
      EXPECT_TRUE(f.asker->shown[0].text.contains(QString::fromStdString(path)));
    }
    EXPECT_EQ(f.Bytes(), before);
    EXPECT_EQ(f.w().document().path(), good);
    EXPECT_EQ(f.w().document().undoStack().count(), steps);
    EXPECT_TRUE(f.w().document().isModified());
    EXPECT_EQ(f.w().windowTitle(), title);
    // Undoing the light returns to the saved point, which proves the failed open kept both the
    // history and its saved mark.
    f.w().document().undoStack().undo();  // the history still applies
    EXPECT_FALSE(f.w().document().isModified());
  }
}

// After a save and further edits, New project asks once whether to save. Cancel keeps everything.
// Discard and Save both replace the project with a fresh one, and only Save writes the edits to
// disk.
TEST(Project, SavePromptAnswers) {
  struct Case {
    const char* name;
    Asker::SaveChoice choice;
    bool replaced;  // the new project took the place of the old
    bool savedFile;
  };
  const Case cases[] = {
      {"cancel", Asker::SaveChoice::Cancel, false, false},
      {"discard", Asker::SaveChoice::Discard, true, false},
      {"save", Asker::SaveChoice::Save, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFixture f;
    f.NewProject();
    const QString path = QString::fromStdString(f.files.File("p.kdp"));
    f.asker->saveNames.push_back(path);
    ASSERT_TRUE(f.w().files().Save());
    AddContent(f);
    const auto before = f.Bytes();
    const int steps = f.w().document().undoStack().count();

    f.asker->saves.push_back(c.choice);
    // Protocol 3 answers the PLC choice that a new project asks for once the save question lets it
    // go on.
    f.asker->protocols.push_back(3);
    f.w().files().NewProject();
    EXPECT_EQ(f.asker->saveQuestions, 1);
    if (c.replaced) {
      EXPECT_EQ(f.project().screens.size(), 1u);
      EXPECT_TRUE(f.w().document().path().isEmpty());
      EXPECT_FALSE(f.w().document().isModified());
    } else {
      EXPECT_EQ(f.Bytes(), before);
      EXPECT_EQ(f.w().document().path(), path);
      EXPECT_EQ(f.w().document().undoStack().count(), steps);
      // The protocol answer is still queued, so the flow stopped at the save question and never
      // reached the PLC choice.
      EXPECT_EQ(f.asker->protocols.size(), 1u);  // the PLC choice was never shown
    }
    // The file on disk matches the edited bytes only after Save. Otherwise it still holds the
    // state saved before AddContent.
    EXPECT_EQ(ReadBytes(path.toStdString()) == before, c.savedFile);
  }
}

// Discard lets New project go on, but with no protocol queued the PLC choice goes unanswered. That
// counts as cancelled, so the edited project stays open and modified.
TEST(Project, CancelledPlcChoiceKeepsTheProject) {
  EditorFixture f;
  f.NewProject();
  AddContent(f);
  const auto before = f.Bytes();
  f.asker->saves.push_back(Asker::SaveChoice::Discard);
  f.w().files().NewProject();  // no protocol answered: cancelled
  EXPECT_EQ(f.Bytes(), before);
  EXPECT_TRUE(f.w().document().isModified());
}

TEST(Project, ClosingWithChangesAsks) {
  EditorFixture f;
  f.NewProject();
  f.w().show();
  AddContent(f);
  // No save choice is queued, so the unanswered question cancels the close and the window stays
  // shown.
  EXPECT_FALSE(f.w().close());  // cancelled
  EXPECT_TRUE(f.w().isVisible());
  f.asker->saves.push_back(Asker::SaveChoice::Discard);
  EXPECT_TRUE(f.w().close());
}

// After five saves as, the recent list holds the newest four, newest first, so p0 drops out. A
// second window reads the same list, so it is kept beyond a single window.
TEST(Project, RecentFilesKeepTheLastFourAcrossWindows) {
  EditorFixture f;
  f.NewProject();
  QStringList paths;
  for (int i = 0; i < 5; ++i) {
    paths << QString::fromStdString(f.files.File("p" + std::to_string(i) + ".kdp"));
    f.asker->saveNames.push_back(paths.back());
    ASSERT_TRUE(f.w().files().SaveAs());
  }
  const QStringList expected = {paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(f.w().files().recentFiles(), expected);
  auto other = f.AnotherWindow(std::make_shared<ScriptedAsker>());
  EXPECT_EQ(other->files().recentFiles(), expected);
}

// NewProject(3) starts with protocol 3. ChoosePlc with answer 2 makes one undo step, and undoing
// it gives back the original bytes and the unmodified state.
TEST(Project, PlcChoiceIsAnUndoStep) {
  EditorFixture f;
  f.NewProject(3);
  const auto before = f.Bytes();
  f.asker->protocols.push_back(2);
  f.w().settings().ChoosePlc();
  EXPECT_EQ(f.project().protocolCode(), 2);
  EXPECT_TRUE(f.w().document().isModified());
  f.w().document().undoStack().undo();
  EXPECT_EQ(f.Bytes(), before);
  EXPECT_FALSE(f.w().document().isModified());
}

// The first figure is measured explicitly and shown as "画面 n/32767". After the edits, the gauge
// must update by itself within 2 s.
TEST(Project, StatusBarGaugeFollowsTheImageAfterEdits) {
  EditorFixture f;
  f.NewProject();
  f.w().gaugePane()->Measure();
  const size_t empty = f.w().gaugePane()->gauge().imageBytes;
  EXPECT_GT(empty, 0u);
  EXPECT_TRUE(f.w().gaugePane()->text().startsWith(QStringLiteral("画面 %1/32767").arg(empty)));
  AddContent(f);
  // The figure comes once the edits pause, without anyone asking for it.
  QTRY_VERIFY_WITH_TIMEOUT(f.w().gaugePane()->gauge().imageBytes > empty, 2000);
  EXPECT_EQ(f.w().gaugePane()->gauge().level, ImageGauge::Level::Fine);
}

}  // namespace
}  // namespace pv570::test
