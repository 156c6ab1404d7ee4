// SPDX-License-Identifier: GPL-3.0-or-later
// Texts longer than any component, alarm or screen can hold are refused by
// both readers of a project, with the place and the limit in the message,
// before anything would try to draw or convert them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/archive/JsonMessages.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/ComponentMessages.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectForms.h"
#include "core/project/ProjectJson.h"
#include "core/project/ProjectMessages.h"
#include "core/project/TextLimits.h"
#include "core/workspace/Workspace.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

// 1 MiB, over every limit these cases hit, so each huge text is refused by length alone.
constexpr size_t kHuge = 1u << 20;

// Screens 1 and 7, in this order.
Project TwoScreens() {
  Project p = StartupProject(3);
  // The startup screens are cleared so the list holds exactly screens 1 and 7, at indexes 0 and 1.
  p.screens.clear();
  p.InsertScreen(1, "first");
  p.InsertScreen(7, "second");
  return p;
}

// Both forms of the project, read back.
void ExpectBothReadersRefuse(const Project& p, const std::string& message) {
  // Both readers are given a fresh startup project as the current one.
  const Project current = StartupProject(3);
  // The binary form and the JSON form of the same project must fail with the same message.
  auto fromKdp = ReadProject(WriteProject(p), current);
  ASSERT_FALSE(fromKdp.ok());
  EXPECT_EQ(fromKdp.error(), message);
  auto fromJson = ProjectFromJsonText(ProjectToJsonText(p), current);
  ASSERT_FALSE(fromJson.ok());
  EXPECT_EQ(fromJson.error(), message);
}

TEST(TextLimits, HugeTextsAreRefusedByBothReadersNamingThePlace) {
  const std::string huge(kHuge, 'A');
  // A refused text shows only its first 16 bytes and an ellipsis, so a megabyte never ends up in a
  // message.
  const std::string preview = std::string(16, 'A') + "…";
  const struct {
    const char* what;
    std::function<void(Project&)> make;
    std::string message;
  } cases[] = {
      {"text",
       [&](Project& p) { p.screens[1].AddComponent(std::make_unique<CChars>(p.profile(), Point{0, 0}, huge), {}); },
       msg::InComponent(7, 1, 1, msg::TextTooLong(preview, kHuge, 255))},
      {"dynamic text row",
       [&](Project& p) {
         // The first argument of InComponent is the screen number, 7 or 1, not the list index 1 or
         // 0.
         p.screens[0].AddComponent(std::make_unique<CChars>(p.profile(), Point{0, 0}, "ok"), {});
         auto dynamic = std::make_unique<CDynamic>(p.profile(), Point{0, 0}, "one");
         // 256 bytes is one over the 255-byte limit, so the length in the message is 256.
         dynamic->texts[5] = std::string(256, 'A');
         p.screens[0].AddComponent(std::move(dynamic), {});
       },
       msg::InComponent(1, 1, 8, msg::TextTooLong(preview, 256, 255))},
      {"description", [&](Project& p) { p.screens[1].description = huge; },
       msg::DescriptionTooLong(7, kHuge, kMaxDescriptionBytes)},
      {"alarm text", [&](Project& p) { p.alarms.texts = {"ok", huge}; },
       msg::AlarmTextPlace(2) + ": " + msg::TextTooLong(preview, kHuge, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project p = TwoScreens();
    c.make(p);
    // Each case starts from a new pair of screens, so no case's text is left in the next one.
    ExpectBothReadersRefuse(p, c.message);
  }
}

TEST(TextLimits, TheLongestTextsThatCanBeHeldAreRead) {
  Project p = TwoScreens();
  // Texts of exactly 255 bytes and a description of exactly kMaxDescriptionBytes pass the check
  // and both readers, so both limits include their maximum.
  p.screens[0].AddComponent(std::make_unique<CChars>(p.profile(), Point{0, 0}, std::string(255, 'A')), {});
  p.screens[1].description = std::string(kMaxDescriptionBytes, 'D');
  p.alarms.texts = {std::string(255, 'B')};
  EXPECT_TRUE(CheckProjectTexts(p).ok());
  EXPECT_TRUE(ReadProject(WriteProject(p), StartupProject(3)).ok());
  auto json = ProjectFromJsonText(ProjectToJsonText(p), StartupProject(3));
  EXPECT_TRUE(json.ok()) << json.error();
}

// A number no field can hold is named where it stands, not at the start.
TEST(ProjectJsonPlaces, NumberTooLargeIsNamedAtItsLineAndColumn) {
  std::string text = "{\n";
  for (int line = 2; line < 34; ++line) text += "\n";
  // Counting from 1, two spaces, the quoted key, the colon and one space fill columns 1 to 12, so
  // the number starts at column 13; 1e400 is past what a double can hold.
  text += "  \"format\": 1e400\n}";
  auto read = ProjectFromJsonText(text, StartupProject(3));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), msg::JsonNumberTooLarge(34, 13));
}

// The opener keeps the system's reason, as the command line shows it.
TEST(ProjectOpener, ReasonOfAFileThatCannotBeReadIsKept) {
  test::TempDir dir;
  // A directory fails as CannotRead, and the system's "Is a directory" text is appended to the
  // open message.
  auto folder = OpenProjectAnyForm(dir.path(), StartupProject(3));
  ASSERT_TRUE(std::holds_alternative<OpenError>(folder));
  EXPECT_EQ(std::get<OpenError>(folder).failure, OpenFailure::CannotRead);
  EXPECT_EQ(std::get<OpenError>(folder).message, msg::WithReason(msg::OpenFileError(dir.path()), "Is a directory"));

  // Running as root would let the open succeed, so the check is skipped there.
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file, so no file is unreadable here";
  const std::string locked = dir.File("locked.kdp");
  test::WriteBytes(locked, {8});
  // Mode 0 takes every permission away, so opening the one-byte file fails with "Permission
  // denied".
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  auto unreadable = OpenProjectAnyForm(locked, StartupProject(3));
  ASSERT_TRUE(std::holds_alternative<OpenError>(unreadable));
  EXPECT_EQ(std::get<OpenError>(unreadable).message,
            msg::WithReason(msg::OpenFileError(locked), "Permission denied"));
}

}  // namespace
}  // namespace pv570
