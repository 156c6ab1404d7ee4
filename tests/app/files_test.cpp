// SPDX-License-Identifier: GPL-3.0-or-later
// The project's file against the world: another program changing or
// removing it while it is open, a save as onto another name of it, and a
// folder where the file was.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/document/EditorDocument.h"
#include "app/files/ProjectFiles.h"
#include "app/pages/ScreenPage.h"
#include "app/app_support.h"
#include "core/files/FileMessages.h"
#include "core/project/ProjectForms.h"

namespace pv570::test {
namespace {

// A window whose project is saved in files/p.kdp and then edited.
struct SavedFixture : EditorFixture {
  std::string file = files.File("p.kdp");
  SavedFixture() {
    NewProject();
    asker->saveNames.push_back(QString::fromStdString(file));
    EXPECT_TRUE(w().files().SaveAs());
    Edit("A");
  }
  void Edit(const char* text) { Type(w().screenPage()->descriptionEdit(), QString::fromUtf8(text)); }
};

const std::vector<uint8_t> kOthers = {'o', 't', 'h', 'e', 'r', 's'};

TEST(ProjectFiles, SavingOverAFileChangedOnDiskAsksFirst) {
  {
    SCOPED_TRACE("cancel: nothing written, still unsaved");
    SavedFixture f;
    WriteBytes(f.file, kOthers);
    f.asker->diskChanges = {Asker::DiskChangeChoice::Cancel};
    EXPECT_FALSE(f.w().files().Save());
    EXPECT_EQ(f.asker->shown.size(), 1u);
    EXPECT_TRUE(f.asker->LastText().contains(QString::fromStdString(f.file)));
    EXPECT_EQ(ReadBytes(f.file), kOthers);
    EXPECT_TRUE(f.w().document().isModified());
  }
  {
    SCOPED_TRACE("save elsewhere: the other file is written, the changed one kept");
    SavedFixture f;
    WriteBytes(f.file, kOthers);
    f.asker->diskChanges = {Asker::DiskChangeChoice::SaveElsewhere};
    const std::string elsewhere = f.files.File("mine.kdp");
    f.asker->saveNames.push_back(QString::fromStdString(elsewhere));
    EXPECT_TRUE(f.w().files().Save());
    EXPECT_EQ(ReadBytes(f.file), kOthers);
    EXPECT_EQ(ReadBytes(elsewhere), f.Bytes());
    EXPECT_EQ(f.w().document().path(), QString::fromStdString(elsewhere));
  }
  {
    SCOPED_TRACE("overwrite; afterwards the file is ours again and saves without asking");
    SavedFixture f;
    WriteBytes(f.file, kOthers);
    f.asker->diskChanges = {Asker::DiskChangeChoice::Overwrite};
    EXPECT_TRUE(f.w().files().Save());
    EXPECT_EQ(ReadBytes(f.file), f.Bytes());
    f.Edit("B");
    EXPECT_TRUE(f.w().files().Save());
    EXPECT_EQ(f.asker->shown.size(), 1u);
  }
  {
    SCOPED_TRACE("the same bytes written again (only touched): no question");
    SavedFixture f;
    WriteBytes(f.file, ReadBytes(f.file));
    EXPECT_TRUE(f.w().files().Save());
    EXPECT_TRUE(f.asker->shown.empty());
  }
}

void ComeBackFromAnotherProgram() {
  emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
  emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

// The window active again after one of the editor's own boxes.
void OwnBoxClosed(QWidget* window) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window, &activate);
}

// Coming back from another program: a change or a removal on disk is said
// once; the editor's own boxes closing say nothing.
TEST(ProjectFiles, ChangeOnDiskIsSaidOnceWhenTheApplicationComesBack) {
  SavedFixture f;
  f.w().files().CheckDisk();
  EXPECT_TRUE(f.asker->shown.empty());
  WriteBytes(f.file, kOthers);
  f.w().files().CheckDisk();
  f.w().files().CheckDisk();
  ASSERT_EQ(f.asker->shown.size(), 1u);
  EXPECT_TRUE(f.asker->LastText().contains(QString::fromStdString(f.file)));
  std::filesystem::remove(f.file);
  OwnBoxClosed(&f.w());
  EXPECT_EQ(f.asker->shown.size(), 1u);
  ComeBackFromAnotherProgram();
  ASSERT_EQ(f.asker->shown.size(), 2u);
  EXPECT_NE(f.asker->shown[1].text, f.asker->shown[0].text);
  EXPECT_TRUE(f.w().document().isModified());
}

// A save that fails because the project's folder is gone says so in one
// box; neither that box closing nor coming back later says it again.
TEST(ProjectFiles, AFailedSaveShowsOneBoxOnly) {
  EditorFixture f;
  f.NewProject();
  const std::string folder = f.files.File("plant");
  std::filesystem::create_directory(folder);
  const std::string file = folder + "/p.kdp";
  f.asker->saveNames.push_back(QString::fromStdString(file));
  ASSERT_TRUE(f.w().files().SaveAs());
  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("A"));
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(f.w().files().Save());
  ASSERT_EQ(f.asker->shown.size(), 1u);
  EXPECT_TRUE(f.asker->LastText().contains(QString::fromStdString(file))) << f.asker->LastText().toStdString();
  OwnBoxClosed(&f.w());
  ComeBackFromAnotherProgram();
  EXPECT_EQ(f.asker->shown.size(), 1u);
  EXPECT_TRUE(f.w().document().isModified());
  // Save as elsewhere goes through without a question about the old file.
  const std::string elsewhere = f.files.File("elsewhere.kdp");
  f.asker->saveNames.push_back(QString::fromStdString(elsewhere));
  EXPECT_TRUE(f.w().files().SaveAs());
  EXPECT_EQ(f.asker->shown.size(), 1u);
  EXPECT_EQ(ReadBytes(elsewhere), f.Bytes());
}

// Another name of the project's own file (a link) is no new file: saving
// there would leave the project's file behind with the old bytes.
TEST(ProjectFiles, SaveAsOntoAnotherNameOfTheFileIsRefused) {
  SavedFixture f;
  const std::vector<uint8_t> saved = ReadBytes(f.file);
  TempDir links;
  const std::vector<std::string> names = NamesOf(f.file, links);
  for (size_t i = 1; i < names.size(); ++i) {
    f.asker->shown.clear();
    f.asker->saveNames.push_back(QString::fromStdString(names[i]));
    EXPECT_FALSE(f.w().files().SaveAs()) << names[i];
    ASSERT_EQ(f.asker->shown.size(), 1u) << names[i];
    EXPECT_EQ(f.asker->LastText().toStdString(), msg::OutputIsOpenProject(names[i], f.file));
    EXPECT_EQ(ReadBytes(f.file), saved);
    EXPECT_EQ(f.w().document().path(), QString::fromStdString(f.file));
  }
  // Its own name is a plain save.
  f.asker->saveNames.push_back(QString::fromStdString(f.file));
  EXPECT_TRUE(f.w().files().SaveAs());
  EXPECT_EQ(ReadBytes(f.file), f.Bytes());
}

// A recent file that has become a folder: the box carries the core's whole
// message, the file's name and the system's reason.
TEST(ProjectFiles, OpeningAFolderSaysWhy) {
  SavedFixture f;
  f.asker->saves = {Asker::SaveChoice::Discard};
  const std::string folder = f.files.File("folder.kdp");
  std::filesystem::create_directory(folder);
  Project current;
  auto expected = OpenProjectAnyForm(folder, current);
  ASSERT_TRUE(std::holds_alternative<OpenError>(expected));
  EXPECT_FALSE(f.w().OpenFileWithPrompt(QString::fromStdString(folder)));
  ASSERT_EQ(f.asker->shown.size(), 1u);
  EXPECT_EQ(f.asker->LastText().toStdString(), std::get<OpenError>(expected).message);
  EXPECT_TRUE(f.asker->LastText().contains(QString::fromStdString(folder)));
  EXPECT_EQ(f.w().document().path(), QString::fromStdString(f.file));
}

}  // namespace
}  // namespace pv570::test
