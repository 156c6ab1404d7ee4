// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 doc PROJECT -o FILE.pdf [--force]
#include <CLI/CLI.hpp>

#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "cli/ProjectToFile.h"
#include "core/datafiles/FontFiles.h"
#include "render/GlyphSource.h"
#include "render/ProjectDocument.h"

namespace pv570::cli {
namespace {

// Text needs the font database of a GUI application; the command line has
// none, and needs no display for one: the offscreen platform draws nothing
// on the screen.
// Qt's own notes on the environment (no runtime folder, say) are not the
// user's business; what fails is reported as the command's error.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "pv570: " << text.toStdString() << "\n";
}

std::unique_ptr<QGuiApplication> MakeGuiApplication() {
  if (QCoreApplication::instance()) return nullptr;
  qInstallMessageHandler(QuietQtNotes);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "pv570";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

Command DocCommand() {
  auto o = std::make_shared<ProjectToFile>();
  Command c;
  c.attach = [o](CLI::App& app) {
    AttachProjectToFile(app, *o,
                        {"doc", msg::kHelpDoc, "PROJECT", msg::kHelpDocIn, msg::kHelpDocOut, msg::kHelpDocForce});
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    auto [startup, project, exitCode] = OpenProjectToFile(*o, OutputKind::Derived);
    if (!project) return exitCode;
    auto fonts = FontFiles::Open(startup->dataDir);
    if (!fonts) return Fail(fonts.error());

    const auto app = MakeGuiApplication();
    const FontGlyphs glyphs(*fonts);
    DocumentOptions options;
    options.fileName = o->in;
    int pages = 0;
    if (Status st = WriteProjectDocument(o->out, *project, glyphs, options, [&](int, int total) { pages = total; });
        !st) {
      return Fail(st.error());
    }
    std::cout << "wrote " << o->out << " (" << pages << " pages)\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
