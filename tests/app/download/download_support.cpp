// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/download/download_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/document/EditorDocument.h"
#include "core/image/CompileSources.h"
#include "core/image/ImageCompiler.h"
#include "core/workspace/Workspace.h"
#include "support/workspace_support.h"

namespace pv570::test {

DownloadFixture::DownloadFixture(const std::string& dataDir) {
  // The window's workspace lives in the fixture's config folder, with an optional data folder. Its
  // questions go to the hook asker, which passes them on to the script.
  window = std::make_unique<MainWindow>(TestWorkspace(config.path(), dataDir), asker);
}

void DownloadFixture::Open(const std::string& path) {
  ASSERT_TRUE(window->files().OpenFile(QString::fromStdString(path))) << path;
}

std::unique_ptr<PanelProcess> DownloadFixture::StartPanel(std::vector<std::string> args) {
  // The dump option follows the caller's arguments, so each panel dumps into the fixture's files
  // folder.
  args.insert(args.end(), {"--dump", files.File("dump")});
  auto panel = PanelProcess::Start(std::string(PV570_BUILD_BIN) + "/pv570-panel", args);
  EXPECT_TRUE(panel.ok()) << (panel.ok() ? "" : panel.error());
  if (!panel.ok()) return nullptr;
  // Remembering the panel's device makes later downloads use it as their port.
  EXPECT_TRUE(window->workspace().RememberPort((*panel)->device()).ok());
  return std::move(panel).value();
}

std::vector<uint8_t> DownloadFixture::MarkedImage() {
  DataDirSources sources(window->workspace().dataDir);
  auto image = CompileImage(window->document().project(), sources);
  EXPECT_TRUE(image.ok()) << (image.ok() ? "" : image.error());
  if (!image.ok()) return {};
  std::vector<uint8_t> bytes = image->bytes;
  // Overwrites the first two bytes with the completion mark, matching what the panel holds after a
  // finished download.
  bytes[0] = 0x5A;
  bytes[1] = 0xA5;
  return bytes;
}

void DownloadFixture::Download() { window->action(Command::Download)->trigger(); }

std::vector<QString> DownloadFixture::Shown() const {
  std::vector<QString> texts;
  for (const auto& s : script->shown) texts.push_back(s.text);
  return texts;
}

void ActivateWindow(QWidget* window) {
  window->show();
  window->activateWindow();
  // A window that never becomes active records a non-fatal failure, and the test goes on.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds within) {
  // qWaitFor runs events between its checks. The millisecond count is narrowed to int.
  return QTest::qWaitFor(done, int(within.count()));
}

}  // namespace pv570::test
