// SPDX-License-Identifier: GPL-3.0-or-later
// editor-shots PROJECT OUTDIR: the README's pictures of the editor at work,
// made from the real window: a zoomed canvas with several components
// selected (editor-zoom.png), the find dock docked below with the preview
// of moving a block of addresses (editor-find.png), the canvas at 300 %
// above the page area, the split between them moved (editor-split.png), and
// a register's page on a wide window (editor-wide-register.png). In the
// language PV570_LANG says, English ones named "-en".
// tools/screenshot-editor.sh runs it under a virtual X server.
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <cstdio>

#include "app/EditorLanguage.h"
#include "app/MainWindow.h"
#include "app/commands/Command.h"
#include "app/docks/FindDock.h"
#include "app/document/EditorDocument.h"
#include "app/views/CanvasWidget.h"
#include "core/text/Language.h"
#include "core/workspace/Workspace.h"

namespace {

bool Save(QWidget& widget, const QString& file) {
  if (widget.grab().save(file)) return true;
  std::fprintf(stderr, "editor-shots: cannot write %s\n", qPrintable(file));
  return false;
}

// The register page on a wide window, its columns at their natural width;
// then the program ends.
void ShowWideRegisterPage(pv570::MainWindow& window, const QString& file, int& status) {
  window.findDock()->hide();
  pv570::EditorDocument& document = window.document();
  for (const auto& c : document.currentScreen()->components) {
    if (c->Kind() == pv570::ComponentKind::Register) {
      document.Select({c->id});
      break;
    }
  }
  window.resize(1600, 760);
  QTimer::singleShot(500, &window, [&window, file, &status] {
    if (!Save(window, file)) status = 1;
    QApplication::quit();
  });
}

}  // namespace

int main(int argc, char** argv) {
  pv570::SetMessageLanguage(pv570::LanguageFromEnvironment());
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: editor-shots PROJECT OUTDIR\n");
    return 2;
  }
  (void)pv570::UseEditorLanguage(pv570::LanguageFromEnvironment());
  const QString project = QString::fromLocal8Bit(argv[1]);
  // English pictures are named "-en", beside the Chinese ones.
  const QString suffix = qgetenv("PV570_LANG").startsWith("en") ? QStringLiteral("-en") : QString();
  const QString out = QString::fromLocal8Bit(argv[2]);
  pv570::MainWindow window(pv570::Workspace::Load(std::nullopt, pv570::SystemPathEnvironment()));
  window.resize(1180, 760);
  window.show();
  int status = 0;
  QTimer::singleShot(0, &window, [&] {
    if (!window.OpenFileWithPrompt(project)) {
      status = 1;
      QApplication::quit();
      return;
    }
    // The first screen's texts and register, two times as large.
    pv570::EditorDocument& document = window.document();
    std::vector<pv570::ComponentId> ids;
    for (const auto& c : document.currentScreen()->components) {
      const auto kind = c->Kind();
      if (c->y == 16 && (kind == pv570::ComponentKind::Text || kind == pv570::ComponentKind::Register)) {
        ids.push_back(c->id);
      }
    }
    document.Select(ids);
    window.canvas()->SetZoom(2);
    QTimer::singleShot(500, &window, [&] {
      if (!Save(window, out + QStringLiteral("/editor-zoom%1.png").arg(suffix))) status = 1;
      pv570::FindDock* find = window.findDock();
      window.canvas()->SetZoom(1);
      window.resize(1180, 940);
      find->Open();
      window.resizeDocks({find}, {330}, Qt::Vertical);
      find->addressMode()->setChecked(true);
      find->findEdit()->setText(QStringLiteral("4x100..4x103"));
      find->replaceEdit()->setText(QStringLiteral("4x300"));
      find->PreviewReplace();
      QTimer::singleShot(500, &window, [&] {
        if (!Save(window, out + QStringLiteral("/editor-find%1.png").arg(suffix))) status = 1;
        // The first screen's register at 300 %, the page area below it
        // given what the canvas does not need.
        window.findDock()->hide();
        window.resize(1180, 800);
        pv570::EditorDocument& shown = window.document();
        for (const auto& c : shown.currentScreen()->components) {
          if (c->Kind() == pv570::ComponentKind::Register) shown.Select({c->id});
        }
        window.canvas()->SetZoom(3);
        QTimer::singleShot(200, &window, [&] {
          const int whole = window.split()->height();
          window.split()->setSizes({440, whole - 440});
          QTimer::singleShot(500, &window, [&] {
            if (!Save(window, out + QStringLiteral("/editor-split%1.png").arg(suffix))) status = 1;
            window.canvas()->SetZoom(1);
            ShowWideRegisterPage(window, out + QStringLiteral("/editor-wide-register%1.png").arg(suffix), status);
          });
        });
      });
    });
  });
  QApplication::exec();
  return status;
}
