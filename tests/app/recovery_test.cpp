// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/document/EditorDocument.h"
#include "app/ask/EditorMessages.h"
#include "app/files/RecoveryWriter.h"
#include "app/pages/ScreenPage.h"
#include "app/app_support.h"

extern char** environ;

namespace pv570::test {
namespace {

constexpr const char* kChildVariable = "PV570_RECOVERY_CHILD_DIR";

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Run by KilledEditorsEditComesBack in a process of its own: an edit, the
// copy written after the edits pause, then waiting to be killed.
TEST(Recovery, ChildEditsAndWaits) {
  const char* dir = std::getenv(kChildVariable);
  if (!dir) GTEST_SKIP() << "the other half of Recovery.KilledEditorsEditComesBack";
  EditorFixture f;
  f.UseStateDir(dir);
  f.NewProject();
  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("恢复"));
  QTRY_VERIFY_WITH_TIMEOUT(Exists(f.w().files().recovery().copyFile()), 15000);
  for (;;) QTest::qWait(1000);
}

TEST(Recovery, KilledEditorsEditComesBack) {
  TempDir state;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kChildVariable) + "=" + state.path());
  env.push_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=Recovery.ChildEditsAndWaits";
  char* argv[] = {self.data(), filter.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  // The child's copy: its process id, then the part that is its run's own.
  const std::string prefix = "recovery-" + std::to_string(child) + "-";
  std::string copy;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (copy.empty() && std::chrono::steady_clock::now() < deadline) {
    for (const std::string& name : state.Names()) {
      if (name.starts_with(prefix) && name.ends_with(".kdp")) copy = state.File(name);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Give the atomic rename of the path file time to be over too.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_FALSE(copy.empty()) << "the child wrote no recovery copy";

  EditorFixture f;
  f.UseStateDir(state.path());
  f.asker->recoveries.push_back(Asker::RecoveryChoice::Restore);
  f.w().OfferRecovery();
  ASSERT_TRUE(f.project().open);
  EXPECT_EQ(f.project().screens.at(0).description, "\xBB\xD6\xB8\xB4");  // 恢复 in GBK
  EXPECT_TRUE(f.w().document().isModified());
  EXPECT_TRUE(f.w().document().path().isEmpty());
  EXPECT_FALSE(Exists(copy));
  ASSERT_EQ(f.asker->shown.size(), 1u);
  EXPECT_TRUE(f.asker->shown[0].text.contains(QStringLiteral("无标题")));
}

TEST(Recovery, SavingOrClosingLeavesNoCopyAndDeclinedCopiesGo) {
  TempDir state;
  EditorFixture f;
  f.UseStateDir(state.path());
  f.NewProject();
  const std::string copy = f.w().files().recovery().copyFile();
  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("A"));
  f.w().files().recovery().WriteNow();
  ASSERT_TRUE(Exists(copy));
  f.asker->saveNames.push_back(QString::fromStdString(f.files.File("saved.kdp")));
  ASSERT_TRUE(f.w().files().SaveAs());
  EXPECT_FALSE(Exists(copy));

  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("B"));
  f.w().files().recovery().WriteNow();
  ASSERT_TRUE(Exists(copy));
  f.window.reset();
  EXPECT_FALSE(Exists(copy));

  // A copy of an editor that is gone, declined: removed, nothing opened.
  std::filesystem::create_directories(state.path());
  std::string goneCopy;
  {
    RecoveryStore gone(state.path(), 999999999);
    Project p = Workspace::Load(std::nullopt, PathEnvironment{}).project;
    ASSERT_TRUE(gone.Write(p, "/somewhere/x.kdp").ok());
    goneCopy = gone.projectFile();
  }
  EditorFixture g;
  g.UseStateDir(state.path());
  g.asker->recoveries.push_back(Asker::RecoveryChoice::Discard);
  g.w().OfferRecovery();
  EXPECT_FALSE(g.project().open);
  EXPECT_FALSE(Exists(goneCopy));
  ASSERT_EQ(g.asker->shown.size(), 1u);
  EXPECT_TRUE(g.asker->shown[0].text.contains(QStringLiteral("/somewhere/x.kdp")));
}

// Leaves a copy of a project whose first screen is described by
// `description`, as an editor that crashed would.
void LeaveCopy(const std::string& stateDir, const std::string& description) {
  std::filesystem::create_directories(stateDir);
  RecoveryStore ended(stateDir, 999999999);
  Project p = StartupProject(3);
  p.ResetAsNew(3, p.settings);
  p.screens[0].description = description;
  ASSERT_TRUE(ended.Write(p, "").ok());
}

// Every copy left behind is offered at one start, each with the three
// choices; "later" keeps the copy for the next start.
TEST(Recovery, EveryCopyIsOfferedAndLaterKeepsIt) {
  TempDir state;
  LeaveCopy(state.path(), "one");
  LeaveCopy(state.path(), "two");
  ASSERT_EQ(RecoveryStore::FindLeftBehind(state.path()).size(), 2u);
  {
    EditorFixture f;
    f.UseStateDir(state.path());
    f.asker->recoveries = {Asker::RecoveryChoice::Later, Asker::RecoveryChoice::Restore};
    f.w().OfferRecovery();
    EXPECT_EQ(f.asker->shown.size(), 2u);
    ASSERT_TRUE(f.project().open);
    // Closed without saving: the restored copy goes, the other stays.
    f.asker->saves.push_back(Asker::SaveChoice::Discard);
    EXPECT_TRUE(f.w().close());
  }
  EditorFixture g;
  g.UseStateDir(state.path());
  g.w().OfferRecovery();  // no answer: the cautious one, later
  EXPECT_EQ(g.asker->shown.size(), 1u);
  EXPECT_FALSE(g.project().open);
  g.asker->shown.clear();
  g.asker->recoveries = {Asker::RecoveryChoice::Restore};
  g.w().OfferRecovery();
  ASSERT_TRUE(g.project().open);
  EXPECT_EQ(g.asker->shown.size(), 1u);
}

// The real box: 恢复, 丢弃, 以后再说; Escape and closing the box keep the copy.
TEST(Recovery, TheQuestionHasThreeChoicesAndHesitationKeeps) {
  const auto answer = [](const std::function<void(QMessageBox*)>& act) {
    QTimer::singleShot(0, [act] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // Under a real X server, kept to be looked at.
      if (const char* dir = std::getenv("PV570_SCREENSHOT_DIR")) {
        box->grab().save(QString::fromUtf8(dir) + "/recovery-question.png");
      }
      act(box);
    });
    QtAsker asker;
    return asker.AskRecovery(nullptr, QString::fromStdString(msg::RecoveryQuestion("a.kdp")));
  };
  const auto press = [&](const char* caption) {
    return answer([caption](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == QString::fromUtf8(caption)) b->click();
      }
    });
  };
  EXPECT_EQ(press("恢复"), Asker::RecoveryChoice::Restore);
  EXPECT_EQ(press("丢弃"), Asker::RecoveryChoice::Discard);
  EXPECT_EQ(press("以后再说"), Asker::RecoveryChoice::Later);
  EXPECT_EQ(answer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }), Asker::RecoveryChoice::Later);
  EXPECT_EQ(answer([](QMessageBox* box) { box->close(); }), Asker::RecoveryChoice::Later);
}

// A state folder that takes no copy: said once in the status bar, and
// editing goes on.
TEST(Recovery, UnwritableFolderIsSaidOnce) {
  TempDir state;
  // Below a plain file no folder can be made, whoever runs the test.
  WriteBytes(state.File("file"), {'x'});
  const std::string folder = state.File("file/pv570");
  EditorFixture f;
  f.UseStateDir(folder);
  QSignalSpy said(&f.w().files().recovery(), &RecoveryWriter::notWritten);
  f.NewProject();
  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("A"));
  f.w().files().recovery().WriteNow();
  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("B"));
  f.w().files().recovery().WriteNow();
  ASSERT_EQ(said.count(), 1);
  EXPECT_EQ(f.w().statusBar()->currentMessage(), said.at(0).at(0).toString());
  EXPECT_TRUE(f.w().statusBar()->currentMessage().contains(QString::fromStdString(folder)));
  EXPECT_TRUE(f.w().document().isModified());
}

}  // namespace
}  // namespace pv570::test
