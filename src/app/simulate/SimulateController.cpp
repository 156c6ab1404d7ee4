#include "app/simulate/SimulateController.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "core/datafiles/FontFiles.h"
#include "core/image/CompileSources.h"
#include "core/image/ImageCompiler.h"
#include "core/workspace/Workspace.h"
#include "panel/VirtualPanelWindow.h"

namespace pv570 {
namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

SimulateController::SimulateController(QWidget& window, EditorDocument& document, Asker& asker, const Workspace& ws)
    : QObject(&window), window_(window), document_(document), asker_(asker), ws_(ws) {
  action_ = new QAction(tr("模拟运行"), &window);
  action_->setObjectName(QStringLiteral("simulate"));
  action_->setShortcut(QKeySequence(Qt::Key_F5));
  action_->setStatusTip(tr("编译工程并在虚拟面板上运行, 不经通信口"));
  action_->setToolTip(tr("模拟运行(F5)"));
  connect(action_, &QAction::triggered, this, &SimulateController::Start);
  connect(&document_, &EditorDocument::changed, this, &SimulateController::UpdateEnabled);
  UpdateEnabled();
}

VirtualPanelWindow* SimulateController::panelWindow() const { return panel_.data(); }

void SimulateController::UpdateEnabled() { action_->setEnabled(document_.project().open); }

void SimulateController::Start() {
  const Project& project = document_.project();
  if (!project.open) return;
  // What a download would send, repairs included; the project keeps what
  // the user entered.
  DataDirSources sources(ws_.dataDir);
  auto image = CompileImage(project, sources);
  if (!image) {
    asker_.Inform(&window_, QMessageBox::Warning, tr("模拟运行"), FromUtf8(image.error()));
    return;
  }
  if (!panel_) {
    panel_ = new VirtualPanelWindow(&window_);
    panel_->setAttribute(Qt::WA_DeleteOnClose);
    // The panel's own digits for the registers; the compile above has read
    // the same font, so it is there.
    if (auto fonts = FontFiles::Open(ws_.dataDir)) panel_->SetCharacterSet(CharacterSetFromFont(*fonts));
  }
  const QString origin = document_.path().isEmpty() ? tr("未命名工程") : QFileInfo(document_.path()).fileName();
  if (Status shown = panel_->ShowImage(std::move(image->bytes), origin); !shown) {
    asker_.Inform(&window_, QMessageBox::Warning, tr("模拟运行"), FromUtf8(shown.error()));
    return;
  }
  panel_->show();
  panel_->raise();
  panel_->activateWindow();
}

}  // namespace pv570
