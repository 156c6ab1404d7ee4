#include "panel/PanelLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace pv570 {

bool UsePanelWindowLanguage(Language language) {
  // One for the process, like the application it is installed in.
  static std::unique_ptr<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  if (language == Language::Chinese) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/pv570_panel_en.qm")) ||
      !QCoreApplication::installTranslator(translator.get())) {
    return false;
  }
  installed = std::move(translator);
  return true;
}

}  // namespace pv570
