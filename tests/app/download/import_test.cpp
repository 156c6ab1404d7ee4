// SPDX-License-Identifier: GPL-3.0-or-later
// "导入旧工程" in the editor: the same bytes as `pv570 import`, the place
// the new project was written, and no project replaced without asking.
#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/document/EditorDocument.h"
#include "app/download/download_support.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/legacy/ImportMessages.h"
#include "core/project/LinkDefaults.h"
#include "core/project/ProjectFile.h"

namespace pv570::test {
namespace {

const std::string kEveryKind = std::string(PV570_TEST_FIXTURES) + "/old_every_kind.qrm";

void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes).ok()) << path;
}

// What `pv570 import` writes for the old file.
std::vector<uint8_t> CommandLineImport(const TempDir& dir, const std::string& old) {
  const std::string out = dir.File("cli.kdp");
  const std::string command = std::string("'") + PV570_BUILD_BIN + "/pv570' import '" + old + "' -o '" + out + "' >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadOrEmpty(out);
}

QString Done(const std::string& path) { return QString::fromUtf8(msg::ImportDoneAt(path).c_str()); }

TEST(EditorImport, WritesWhatTheCommandLineWritesAndOpensIt) {
  DownloadFixture f;
  const std::string old = f.files.File("every.qrm");
  Write(old, ReadOrEmpty(kEveryKind));
  const std::vector<uint8_t> expected = CommandLineImport(f.config, old);
  ASSERT_FALSE(expected.empty());

  f.script->openNames = {QString::fromStdString(old)};
  f.script->importStarts = {true};
  f.w().action(Command::ImportOld)->trigger();
  const std::string written = f.files.File("every.kdp");
  EXPECT_EQ(ReadOrEmpty(written), expected);
  EXPECT_EQ(f.script->LastText(), Done(written));
  EXPECT_EQ(f.w().document().path(), QString::fromStdString(written));
  EXPECT_TRUE(f.w().document().project().open);
  EXPECT_EQ(f.w().document().project().screens.size(), 2u);
  EXPECT_FALSE(f.w().document().isModified());
}

// An existing project of that name: kept unless the user says to replace
// it; "no" offers another name, and no name given writes nothing.
TEST(EditorImport, ReplacesAProjectOnlyWhenTold) {
  DownloadFixture f;
  const std::string old = f.files.File("every.qrm");
  Write(old, ReadOrEmpty(kEveryKind));
  const std::vector<uint8_t> expected = CommandLineImport(f.config, old);
  const std::string target = f.files.File("every.kdp");
  const std::vector<uint8_t> mine = {'m', 'i', 'n', 'e'};
  Write(target, mine);
  auto import = [&] {
    f.script->openNames = {QString::fromStdString(old)};
    f.script->importStarts = {true};
    f.w().action(Command::ImportOld)->trigger();
  };

  f.script->confirms = {false};
  import();
  EXPECT_EQ(f.script->LastText(), QString::fromUtf8(msg::ImportReplaceQuestion(target).c_str()));
  EXPECT_EQ(ReadOrEmpty(target), mine);
  EXPECT_FALSE(f.w().document().project().open);

  f.script->confirms = {false};
  f.script->saveNames = {QString::fromStdString(f.files.File("other"))};
  import();
  EXPECT_EQ(ReadOrEmpty(f.files.File("other.kdp")), expected);
  EXPECT_EQ(ReadOrEmpty(target), mine);
  EXPECT_EQ(f.w().document().path(), QString::fromStdString(f.files.File("other.kdp")));

  f.script->confirms = {true};
  import();
  EXPECT_EQ(ReadOrEmpty(target), expected);
  EXPECT_EQ(f.script->LastText(), Done(target));
}

TEST(EditorImport, FailuresChangeNothing) {
  DownloadFixture f;
  f.Open();
  const QString open = f.w().document().path();
  const std::string bad = f.files.File("bad.qrm");
  Write(bad, {'\x03', 'Q', 'R', 'X', 0, 0, 0, 0});
  f.script->openNames = {QString::fromStdString(bad)};
  f.w().action(Command::ImportOld)->trigger();
  EXPECT_TRUE(f.script->LastText().contains(QString::fromUtf8(msg::kOldFileInvalid.get()))) << f.script->LastText().toStdString();
  EXPECT_FALSE(std::filesystem::exists(f.files.File("bad.kdp")));
  EXPECT_EQ(f.w().document().path(), open);

  // A changed project whose save prompt is cancelled stops the import.
  f.w().document().undoStack().push(new QUndoCommand(QStringLiteral("edit")));
  const std::string old = f.files.File("every.qrm");
  Write(old, ReadOrEmpty(kEveryKind));
  f.script->openNames = {QString::fromStdString(old)};
  f.script->saves = {Asker::SaveChoice::Cancel};
  f.w().action(Command::ImportOld)->trigger();
  EXPECT_FALSE(std::filesystem::exists(f.files.File("every.kdp")));
  EXPECT_EQ(f.w().document().path(), open);
}

// 取   消 in the import dialog (or closing it) writes nothing and keeps the
// open project.
TEST(EditorImport, CancelledDialogWritesNothing) {
  DownloadFixture f;
  f.Open();
  const QString open = f.w().document().path();
  const std::string old = f.files.File("every.qrm");
  Write(old, ReadOrEmpty(kEveryKind));
  const std::vector<std::string> before = f.files.Names();
  f.script->openNames = {QString::fromStdString(old)};
  f.script->importStarts = {false};
  f.w().action(Command::ImportOld)->trigger();
  EXPECT_EQ(f.files.Names(), before);
  EXPECT_TRUE(f.script->shown.empty());
  EXPECT_EQ(f.w().document().path(), open);
}

// The converted project would replace the open project's own file: refused
// even when the user said to replace.
TEST(EditorImport, NeverWritesOverTheOpenProject) {
  DownloadFixture f;
  const std::string old = f.files.File("every.qrm");
  Write(old, ReadOrEmpty(kEveryKind));
  const std::string project = f.files.File("every.kdp");
  f.Open();
  f.script->saveNames = {QString::fromStdString(project)};
  ASSERT_TRUE(f.w().files().SaveAs());
  const std::vector<uint8_t> before = ReadOrEmpty(project);
  f.script->shown.clear();
  f.script->openNames = {QString::fromStdString(old)};
  f.script->importStarts = {true};
  f.script->confirms = {true};
  f.w().action(Command::ImportOld)->trigger();
  EXPECT_EQ(f.script->LastText(), QString::fromStdString(msg::OutputIsOpenProject(project, project)));
  EXPECT_EQ(ReadOrEmpty(project), before);
}

// An old project has no link timeout: the editor's import, the editor's open
// of `pv570 import`'s file (each after a project with another timeout) and
// `pv570 convert` give one project, with the protocol's timeout.
TEST(EditorImport, EveryRouteGivesTheSameProject) {
  DownloadFixture f;
  const std::string old = f.files.File("every.qrm");
  Write(old, ReadOrEmpty(kEveryKind));
  const std::string cli = f.config.File("cli.kdp");
  ASSERT_FALSE(CommandLineImport(f.config, old).empty());
  const std::string converted = f.config.File("converted.kdp");
  const std::string command = std::string("'") + PV570_BUILD_BIN + "/pv570' convert '" + cli + "' -o '" + converted + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::vector<uint8_t> expected = ReadOrEmpty(converted);

  const auto afterAnotherTimeout = [&] {
    f.Open();
    f.w().document().project().settings.timeout = 777;
  };
  afterAnotherTimeout();
  f.script->openNames = {QString::fromStdString(old)};
  f.script->importStarts = {true};
  f.w().action(Command::ImportOld)->trigger();
  const Project& imported = f.w().document().project();
  EXPECT_EQ(imported.settings.timeout, DefaultLinkTimeout(imported.protocolCode()));
  EXPECT_EQ(WriteProject(imported), expected);

  afterAnotherTimeout();
  ASSERT_TRUE(f.w().files().OpenFile(QString::fromStdString(cli)));
  EXPECT_EQ(WriteProject(f.w().document().project()), expected);
}

}  // namespace
}  // namespace pv570::test
