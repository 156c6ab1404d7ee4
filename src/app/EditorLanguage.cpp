#include "app/EditorLanguage.h"

#include "panel/PanelLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace pv570 {
namespace {

// Built into the program by qt_add_translations (RESOURCE_PREFIX).
constexpr const char* kEnglishTexts = ":/i18n/pv570_en.qm";

// One for the process: installed at most once, removed when Chinese is chosen.
std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

bool UseEditorLanguage(Language language) {
  SetMessageLanguage(language);
  // The simulation's window is the virtual panel's, with texts of its own.
  if (!UsePanelWindowLanguage(language)) return false;
  auto& installed = Installed();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  // Numbers and dates in the widgets follow the language too; both are
  // written left to right.
  QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                    : QLocale(QLocale::Chinese, QLocale::China));
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  if (language == Language::Chinese) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromLatin1(kEnglishTexts)) || !QCoreApplication::installTranslator(translator.get())) {
    return false;
  }
  installed = std::move(translator);
  return true;
}

}  // namespace pv570
