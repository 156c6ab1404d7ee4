#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/EditorDocument.h"
#include "app/RecoveryWriter.h"
#include "app/ScreenPage.h"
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
  QTRY_VERIFY_WITH_TIMEOUT(Exists(f.w().recovery().copyFile()), 15000);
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
  const std::string copy = state.File("recovery-" + std::to_string(child) + ".kdp");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!Exists(copy) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Give the atomic rename of the path file time to be over too.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(Exists(copy)) << "the child wrote no recovery copy";

  EditorFixture f;
  f.UseStateDir(state.path());
  f.asker->confirms.push_back(true);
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
  const std::string copy = f.w().recovery().copyFile();
  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("A"));
  f.w().recovery().WriteNow();
  ASSERT_TRUE(Exists(copy));
  f.asker->saveNames.push_back(QString::fromStdString(f.files.File("saved.kdp")));
  ASSERT_TRUE(f.w().SaveAs());
  EXPECT_FALSE(Exists(copy));

  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("B"));
  f.w().recovery().WriteNow();
  ASSERT_TRUE(Exists(copy));
  f.window.reset();
  EXPECT_FALSE(Exists(copy));

  // A copy of a process that is gone, declined: removed, nothing opened.
  std::filesystem::create_directories(state.path());
  RecoveryStore gone(state.path(), 999999999);
  Project p = Workspace::Load(std::nullopt, PathEnvironment{}).project;
  ASSERT_TRUE(gone.Write(p, "/somewhere/x.kdp").ok());
  EditorFixture g;
  g.UseStateDir(state.path());
  g.w().OfferRecovery();
  EXPECT_FALSE(g.project().open);
  EXPECT_FALSE(Exists(gone.projectFile()));
  ASSERT_EQ(g.asker->shown.size(), 1u);
  EXPECT_TRUE(g.asker->shown[0].text.contains(QStringLiteral("/somewhere/x.kdp")));
}

}  // namespace
}  // namespace pv570::test
