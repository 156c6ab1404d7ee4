// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the editor's download and import tests: a window whose asker
// can be hooked (the cancel question answered while the test looks at the
// link), the panel simulator with a dump folder, and waiting while the
// event loop runs.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_support.h"
#include "support/PanelProcess.h"

namespace pv570::test {

// A ScriptedAsker whose OK/Cancel questions may be answered by a hook.
class HookAsker final : public Asker {
 public:
  explicit HookAsker(std::shared_ptr<ScriptedAsker> script) : script_(std::move(script)) {}
  // Answers Confirm when set; the question is still recorded.
  std::function<bool(const QString& text)> onConfirm;

  void Inform(QWidget* p, QMessageBox::Icon i, const QString& c, const QString& t) override {
    script_->Inform(p, i, c, t);
  }
  bool Confirm(QWidget* p, const QString& c, const QString& t) override {
    if (!onConfirm) return script_->Confirm(p, c, t);
    script_->shown.push_back({c, t});
    return onConfirm(t);
  }
  SaveChoice AskSave(QWidget* p, const QString& t) override { return script_->AskSave(p, t); }
  RecoveryChoice AskRecovery(QWidget* p, const QString& t) override { return script_->AskRecovery(p, t); }
  DiskChangeChoice AskChangedOnDisk(QWidget* p, const QString& t) override { return script_->AskChangedOnDisk(p, t); }
  bool ConfirmImport(QWidget* p) override { return script_->ConfirmImport(p); }
  QString OpenFileName(QWidget* p, const QString& c, const QString& f) override {
    return script_->OpenFileName(p, c, f);
  }
  QString SaveFileName(QWidget* p, const QString& c, const QString& f, QString* s) override {
    return script_->SaveFileName(p, c, f, s);
  }
  std::optional<PlcChoice> ChoosePlc(QWidget* p, const Project& project, const Workspace& ws) override {
    return script_->ChoosePlc(p, project, ws);
  }
  std::optional<std::string> ChoosePort(QWidget* p, const Workspace& ws) override { return script_->ChoosePort(p, ws); }
  std::optional<ProjectSettings> EditPanelSettings(QWidget* p, const Project& project) override {
    return script_->EditPanelSettings(p, project);
  }
  CAlarmList EditAlarmList(QWidget* p, const Project& project) override { return script_->EditAlarmList(p, project); }
  std::optional<NewScreenAnswer> AskNewScreen(QWidget* p, uint16_t n,
                                              const std::function<bool(uint16_t)>& exists) override {
    return script_->AskNewScreen(p, n, exists);
  }
  std::optional<uint16_t> AskCopyTarget(QWidget* p, uint16_t n) override { return script_->AskCopyTarget(p, n); }

 private:
  std::shared_ptr<ScriptedAsker> script_;
};

struct DownloadFixture {
  TempDir config;
  TempDir files;
  std::shared_ptr<ScriptedAsker> script = std::make_shared<ScriptedAsker>();
  std::shared_ptr<HookAsker> asker = std::make_shared<HookAsker>(script);
  std::unique_ptr<MainWindow> window;

  // `dataDir`: the data folder instead of the build tree's.
  explicit DownloadFixture(const std::string& dataDir = {});
  MainWindow& w() { return *window; }
  // Opens a project file (the sample project by default).
  void Open(const std::string& path = std::string(PV570_SOURCE_DIR) + "/examples/demo.json");
  // pv570-panel with these arguments, dumping into files/dump; its device
  // becomes the port the downloads use.
  std::unique_ptr<PanelProcess> StartPanel(std::vector<std::string> args);
  std::string DumpFile(const std::string& name) const { return files.File("dump/" + name); }
  // The image as the compiler makes it from the open project, with the
  // completion mark a finished download puts over its first two bytes.
  std::vector<uint8_t> MarkedImage();
  // Starts the download as the menu does (Ctrl not held).
  void Download();
  // The texts of the message boxes shown, in order.
  std::vector<QString> Shown() const;
};

// Shows the window and waits until it is active, so its shortcuts work.
void ActivateWindow(QWidget* window);

// Runs the event loop until `done` or the time is up; true when done.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds within = std::chrono::seconds(10));

}  // namespace pv570::test
