// pv570 doc PROJECT -o FILE.pdf [--force]
#include <CLI/CLI.hpp>

#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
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
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    std::string out;
    std::optional<std::string> dataDir;
    bool force = false;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("doc", msg::kHelpDoc.str());
    o->sub->add_option("PROJECT", o->in, msg::kHelpDocIn.str())->required();
    o->sub->add_option("-o,--output", o->out, msg::kHelpDocOut.str())->required();
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
    o->sub->add_flag("--force", o->force, msg::kHelpDocForce.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    if (Status st = CheckOutput(o->out, {o->in}, OutputKind::Derived, o->force); !st) return Fail(st.error());
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) return Fail(project.error());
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
