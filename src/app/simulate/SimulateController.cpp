// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/simulate/SimulateController.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <utility>

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "app/files/ProjectFiles.h"
#include "core/modbus/OnlineLink.h"
#include "panel/ModbusPoller.h"
#include "core/datafiles/FontFiles.h"
#include "core/image/CompileSources.h"
#include "core/image/ImageCompiler.h"
#include "core/workspace/Workspace.h"
#include "panel/VirtualPanelWindow.h"

namespace pv570 {
namespace {

// Builds the QString from the bytes of `s` by their length, so an embedded NUL does not cut it
// short.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

// Both actions belong to the editor window. Their enabled state follows every document change and
// is set once here at the start.
SimulateController::SimulateController(QWidget& window, EditorDocument& document, Asker& asker, const Workspace& ws)
    : QObject(&window), window_(window), document_(document), asker_(asker), ws_(ws) {
  action_ = new QAction(tr("模拟运行"), &window);
  action_->setObjectName(QStringLiteral("simulate"));
  action_->setShortcut(QKeySequence(Qt::Key_F5));
  action_->setStatusTip(tr("编译工程并在虚拟面板上运行, 不经通信口"));
  action_->setToolTip(tr("模拟运行(F5)"));
  connect(action_, &QAction::triggered, this, &SimulateController::Start);
  onlineAction_ = new QAction(tr("在线模拟..."), &window);
  onlineAction_->setObjectName(QStringLiteral("simulateOnline"));
  onlineAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
  onlineAction_->setStatusTip(tr("编译工程并在虚拟面板上运行, 经Modbus连接真实的PLC"));
  onlineAction_->setToolTip(tr("在线模拟(Shift+F5)"));
  connect(onlineAction_, &QAction::triggered, this, &SimulateController::StartOnline);
  connect(&document_, &EditorDocument::changed, this, &SimulateController::UpdateEnabled);
  UpdateEnabled();
}

// The QPointer reads null once the window is deleted, including when the window deletes itself on
// close.
VirtualPanelWindow* SimulateController::panelWindow() const { return panel_.data(); }

void SimulateController::UpdateEnabled() {
  action_->setEnabled(document_.project().open);
  onlineAction_->setEnabled(document_.project().open);
}

std::vector<uint8_t> SimulateController::Compile(const QString& caption) {
  // What a download would send, repairs included; the project keeps what
  // the user entered.
  DataDirSources sources(ws_.dataDir);
  auto image = CompileImage(document_.project(), sources);
  if (!image) {
    asker_.Inform(&window_, QMessageBox::Warning, caption, FromUtf8(image.error()));
    return {};
  }
  // Moving the bytes out avoids a copy. An empty vector is also the failure signal, so callers
  // test `empty()`.
  return std::move(image->bytes);
}

VirtualPanelWindow& SimulateController::Window(bool fresh) {
  // Deleting through the QPointer clears it, so the check below makes a new window.
  if (panel_ && fresh) delete panel_.data();
  if (!panel_) {
    panel_ = new VirtualPanelWindow(&window_);
    // The window frees itself when the user closes it. `panel_` then reads null, and the next run
    // builds another window.
    panel_->setAttribute(Qt::WA_DeleteOnClose);
    // The panel's own digits for the registers; the compile has read the
    // same font, so it is there.
    if (auto fonts = FontFiles::Open(ws_.dataDir)) panel_->SetCharacterSet(CharacterSetFromFont(*fonts));
  }
  return *panel_;
}

QString SimulateController::Origin() const {
  // The origin shown in the panel is the project's file name without its folder, or a placeholder
  // for an unsaved project.
  return document_.path().isEmpty() ? tr("未命名工程") : QFileInfo(document_.path()).fileName();
}

void SimulateController::Start() {
  if (!document_.project().open) return;
  std::vector<uint8_t> image = Compile(tr("模拟运行"));
  if (image.empty()) return;
  // `std::exchange` reads `online_` and clears it. A window that ran online is replaced by a fresh
  // one, while an offline window is reused and keeps its entered values.
  VirtualPanelWindow& panel = Window(std::exchange(online_, false));
  // If the panel cannot show the image, the window stays hidden and the message says why.
  if (Status shown = panel.ShowImage(std::move(image), Origin()); !shown) {
    asker_.Inform(&window_, QMessageBox::Warning, tr("模拟运行"), FromUtf8(shown.error()));
    return;
  }
  panel.show();
  panel.raise();
  panel.activateWindow();
}

void SimulateController::StartOnline() {
  if (!document_.project().open) return;
  const QString caption = tr("在线模拟");
  std::vector<uint8_t> image = Compile(caption);
  if (image.empty()) return;
  // Without a settings file, the dialog starts from default OnlineOptions and nothing is saved.
  const QString file = EditorSettingsFile(ws_);
  OnlineOptions last;
  if (!file.isEmpty()) {
    QSettings stored(file, QSettings::IniFormat);
    const QString port = stored.value(QStringLiteral("online/port")).toString();
    const QString host = stored.value(QStringLiteral("online/host")).toString();
    if (!host.isEmpty()) last.tcp = host.toStdString();
    if (!port.isEmpty()) last.rtuDevice = port.toStdString();
    // Missing keys give low-first word order and address base 0. An empty host or port leaves that
    // option unset.
    last.wordOrder = stored.value(QStringLiteral("online/wordOrder"), QStringLiteral("low-first")).toString().toStdString();
    last.addressBase = stored.value(QStringLiteral("online/addressBase"), 0).toInt();
  }
  auto chosen = asker_.AskOnlineLink(&window_, last);
  if (!chosen) return;
  // The chosen link is saved before it is checked or opened, so a link that then fails is still
  // offered next time.
  if (!file.isEmpty()) {
    QSettings stored(file, QSettings::IniFormat);
    // An unset option is saved as an empty string, which the reading above turns back into unset.
    stored.setValue(QStringLiteral("online/port"), FromUtf8(chosen->rtuDevice.value_or("")));
    stored.setValue(QStringLiteral("online/host"), FromUtf8(chosen->tcp.value_or("")));
    stored.setValue(QStringLiteral("online/wordOrder"), FromUtf8(chosen->wordOrder));
    stored.setValue(QStringLiteral("online/addressBase"), chosen->addressBase);
  }
  auto settings = OnlineSettings(*chosen, image);
  if (!settings) {
    asker_.Inform(&window_, QMessageBox::Warning, caption, FromUtf8(settings.error()));
    return;
  }
  // The old window's link lets go of its port first: a served panel on the
  // same HOST:PORT could not listen while it still does.
  if (online_ && panel_) delete panel_.data();
  // The link opens before any window is made, so a failed open leaves no new window.
  auto link = OpenOnline(*settings, image);
  if (!link) {
    asker_.Inform(&window_, QMessageBox::Warning, caption, FromUtf8(link.error()));
    return;
  }
  // This is always a fresh window, so no values carry over from an earlier run. The `online_` flag
  // marks it for the next `Start` to replace.
  VirtualPanelWindow& panel = Window(true);
  online_ = true;
  if (Status shown = panel.ShowImage(std::move(image), Origin()); !shown) {
    asker_.Inform(&window_, QMessageBox::Warning, caption, FromUtf8(shown.error()));
    return;
  }
  auto state = LinkStateOf(*link);
  // Any word order other than "high-first" is labelled low-first.
  const QString order = chosen->wordOrder == "high-first" ? tr("高字在前") : tr("低字在前");
  // The poller is built from the link's source and its state, both moved out here.
  panel.GoOnline(new ModbusPoller(std::move(link->source), std::move(state)), order);
  panel.show();
  panel.raise();
  panel.activateWindow();
}

}  // namespace pv570
