// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "language/LanguageMessages.h"

namespace pv570 {
namespace {

// One set for the process, like the application they are installed in.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

void RemoveAll() {
  for (auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
}

// Keeps a translator that loaded; false for one that did not.
bool Install(std::unique_ptr<QTranslator> translator, bool loaded) {
  if (!loaded || !QCoreApplication::installTranslator(translator.get())) return false;
  Installed().push_back(std::move(translator));
  return true;
}

}  // namespace

Status UseWindowLanguage(Language language, std::initializer_list<QString> englishTexts) {
  SetMessageLanguage(language);
  RemoveAll();
  // Numbers and dates in the widgets follow the language too.
  const QLocale locale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                       : QLocale(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(locale);

  std::string failures;
  const auto fail = [&failures](const QString& file) {
    if (!failures.empty()) failures += '\n';
    failures += msg::WindowTextsMissing(file.toStdString());
  };
  if (language == Language::Chinese) {
    // qtbase holds the texts of the widgets and dialogs Qt draws itself.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    const bool loaded = translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    if (!Install(std::move(translator), loaded)) fail(folder + QStringLiteral("/qtbase_zh_CN.qm"));
  } else {
    for (const QString& file : englishTexts) {
      auto translator = std::make_unique<QTranslator>();
      const bool loaded = translator->load(file);
      if (!Install(std::move(translator), loaded)) fail(file);
    }
  }
  if (failures.empty()) return Status::Ok();
  return Error{failures};
}

}  // namespace pv570
