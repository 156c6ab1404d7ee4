// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/download/DownloadController.h"

#include <QAction>
#include <QMessageBox>
#include <QThread>

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "app/download/DownloadDialog.h"
#include "app/download/LinkBridge.h"
#include "core/download/DownloadRun.h"
#include "core/forms/PortForm.h"
#include "core/image/CompileMessages.h"
#include "core/image/CompileRepairs.h"
#include "core/link/LinkMessages.h"
#include "core/protocol/ProtocolNames.h"
#include "core/serial/SerialMessages.h"

namespace pv570 {
namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString Caption() { return QString::fromUtf8(msg::kDownloadCaption.get()); }

}  // namespace

DownloadController::DownloadController(QWidget& window, EditorDocument& document, Asker& asker,
                                       const Workspace& ws)
    : window_(window), document_(document), asker_(asker), ws_(ws) {
  forceDriver_ = new QAction(tr("强制下载驱动"), &window);
  forceDriver_->setCheckable(true);
  forceDriver_->setStatusTip(tr("每次下载都先发送协议驱动(按住Ctrl下载也是如此)"));
}

DownloadController::~DownloadController() { Stop(); }

bool DownloadController::running() const { return thread_ != nullptr; }

DownloadDialog* DownloadController::dialog() const { return dialog_; }

void DownloadController::Warn(const std::string& text) {
  asker_.Inform(&window_, QMessageBox::Warning, Caption(), FromUtf8(text));
}

void DownloadController::Start(bool ctrlHeld) {
  const Project& project = document_.project();
  if (!project.open || running()) return;
  const bool forceDriver = ctrlHeld || forceDriver_->isChecked();

  auto run = DownloadRun::Prepare(project, ws_);
  if (!run) return Warn(run.error());
  // The values the panel receives stay in the project, as they always did;
  // undoing the step gives back what the user had entered.
  if (const auto& repairs = run->image().repairs; !repairs.empty()) {
    auto edit = RepairEdit(project, repairs);
    if (!edit) return Warn(edit.error());
    if (Status applied = document_.Apply(std::move(edit).value(), tr("下载修正")); !applied) {
      return Warn(applied.error());
    }
  }
  if (run->image().AsksLimitQuestion() &&
      asker_.Confirm(&window_, Caption(), QString::fromUtf8(msg::kLimitWarning.get()))) {
    return;
  }
  const std::string device = PortForm::ForWorkspace(ws_).device();
  if (device.empty()) return Warn(msg::kNoPortChosen.str());
  if (Status opened = run->OpenPort(device); !opened) return Warn(opened.error());

  protocolCode_ = project.protocolCode();
  run_ = std::make_unique<DownloadRun>(std::move(run).value());
  auto* bridge = new LinkBridge;
  dialog_ = new DownloadDialog(*bridge, asker_, &window_);
  bridge->setParent(dialog_);
  bridge_ = bridge;
  dialog_->setWindowModality(Qt::ApplicationModal);
  connect(bridge, &LinkBridge::hardwareType, this, &DownloadController::panelModel);
  connect(bridge, &LinkBridge::hardwareDriver, this, [this](int version) {
    emit protocolShown(FromUtf8(std::string(ProtocolShownName(protocolCode_))) + QStringLiteral(".%1").arg(version));
  });
  connect(dialog_, &DownloadDialog::closed, this, &DownloadController::Report);

  DownloadRun* const link = run_.get();
  thread_ = QThread::create([this, link, bridge, forceDriver] { outcome_ = link->Send(*bridge, forceDriver); });
  thread_->setObjectName(QStringLiteral("download link"));
  connect(thread_, &QThread::finished, this, &DownloadController::OnLinkEnded);
  dialog_->show();
  thread_->start();
}

void DownloadController::OnLinkEnded() {
  if (!thread_) return;
  thread_->wait();
  if (dialog_) {
    dialog_->Finish();  // waits for an open cancel question, then `closed`
  } else {
    Report();
  }
}

void DownloadController::Report() {
  if (!thread_) return;
  const LinkOutcome outcome = outcome_;
  const std::vector<std::string> messages = bridge_ ? bridge_->TakeMessages() : std::vector<std::string>{};
  Release();
  if (outcome.ok()) {
    // Stays after the box is closed, until the next message replaces it.
    emit message(FromUtf8(outcome.message));
    asker_.Inform(&window_, QMessageBox::Information, Caption(), FromUtf8(outcome.message));
  } else if (outcome.result != LinkResult::kCancelled) {
    for (const std::string& m : messages) Warn(m);
    Warn(outcome.message);
  }
  // Even after a cancel: a completion mark the panel never answered may or
  // may not have made the new image the one it runs.
  if (!outcome.ok() && outcome.mark == CompletionMark::kUnanswered) Warn(msg::kMarkUnanswered.str());
  emit finished();
}

void DownloadController::Stop() {
  if (!thread_) return;
  disconnect(thread_, nullptr, this, nullptr);
  bridge_->Stop();
  // The session looks at the flag between frames and at least every other
  // tick while it waits, so this is short.
  thread_->wait();
  Release();
}

void DownloadController::Release() {
  if (dialog_) {
    disconnect(dialog_, nullptr, this, nullptr);
    dialog_->hide();
    dialog_->deleteLater();  // with the bridge
  }
  dialog_ = nullptr;
  bridge_ = nullptr;
  delete thread_;
  thread_ = nullptr;
  run_.reset();  // closes the port if the link never ran
}

}  // namespace pv570
