// SPDX-License-Identifier: GPL-3.0-or-later
// pv570-editor [PROJECT] [--data-dir DIR] [--version]: the screen editor.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/dialogs/AboutDialog.h"
#include "app/EditorLanguage.h"
#include "app/MainWindow.h"
#include "core/text/Language.h"
#include "core/workspace/Workspace.h"

int main(int argc, char** argv) {
  pv570::SetMessageLanguage(pv570::LanguageFromEnvironment());
  // The version needs no window system: answered before one is opened, so
  // it works on a machine without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("pv570-editor %s\n", PV570_VERSION);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(PV570_VERSION));
  QApplication::setApplicationName(QStringLiteral("PV570"));
  QApplication::setApplicationDisplayName(QStringLiteral("PV570"));
  // PV570_LANG, else the locale: before the first widget, which takes its
  // texts when made.
  if (pv570::Status language = pv570::UseEditorLanguage(pv570::LanguageFromEnvironment()); !language) {
    std::fprintf(stderr, "pv570-editor: %s\n", language.error().c_str());
  }

  QCommandLineParser parser;
  // The About box has the same text.
  parser.setApplicationDescription(pv570::AboutDialog::tr("PV570 上位机画面设置工具"));
  parser.addHelpOption();
  QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder of the driver and font files"),
                             QStringLiteral("DIR"));
  QCommandLineOption noSplash(QStringLiteral("no-splash"), QStringLiteral("Start without the splash window"));
  QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                QStringLiteral("Save a picture of the window to FILE once it is shown, then quit"),
                                QStringLiteral("FILE"));
  parser.addOption(dataDir);
  parser.addOption(noSplash);
  parser.addOption(screenshot);
  parser.addPositionalArgument(QStringLiteral("PROJECT"), QStringLiteral("Project to open (.kdp or .json)"));
  parser.process(app);

  std::optional<std::string> dir;
  if (parser.isSet(dataDir)) dir = QFile::encodeName(parser.value(dataDir)).toStdString();
  pv570::MainWindow window(pv570::Workspace::Load(dir, pv570::SystemPathEnvironment()));
  window.show();
  if (!parser.isSet(noSplash)) {
    auto* splash = new pv570::SplashWindow(&window);
    splash->show();
  }
  // A project left unsaved by a crash is offered back first.
  QTimer::singleShot(0, &window, [&window] { window.OfferRecovery(); });
  if (!parser.positionalArguments().isEmpty()) {
    const QString path = parser.positionalArguments().constFirst();
    // After the window is up, so that a refused file's message has a parent.
    QTimer::singleShot(0, &window, [&window, path] { window.OpenFileWithPrompt(path); });
  }
  if (parser.isSet(screenshot)) {
    const QString file = parser.value(screenshot);
    QTimer::singleShot(800, &window, [&window, file] {
      if (!window.grab().save(file)) std::fprintf(stderr, "pv570-editor: cannot write %s\n", qPrintable(file));
      QApplication::quit();
    });
  }
  return QApplication::exec();
}
