// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's windows in each language: Chinese as written, English from
// the built-in translation. Every widget made while English is chosen must
// show no Chinese, apart from what the project holds and what the core's
// message table says (which it translates itself).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QAbstractItemView>
#include <QToolButton>
#include <QXmlStreamReader>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "app/dialogs/AboutDialog.h"
#include "app/ask/Asker.h"
#include "app/EditorLanguage.h"
#include "app/ask/EditorMessages.h"
#include "app/views/ImageGaugePane.h"
#include "app/dialogs/ScreenDialogs.h"
#include "app/pages/ScreenPage.h"
#include "app/app_support.h"
#include "app/dialogs/AlarmListDialog.h"
#include "app/dialogs/PanelSettingsDialog.h"
#include "app/dialogs/PlcDialog.h"
#include "app/dialogs/PortDialog.h"
#include "app/docks/AddressDock.h"
#include "app/docks/CheckDock.h"
#include "app/dialogs/ImportDialog.h"
#include "app/pages/ComponentPage.h"
#include "core/check/AddressListMessages.h"
#include "core/check/CheckMessages.h"
#include "core/components/ComponentMessages.h"
#include "core/link/LinkMessages.h"
#include "core/project/ApplyProtocol.h"

namespace pv570::test {
namespace {

bool HasCjk(const QString &text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) ||
        (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x3400 && u <= 0x4DBF)) {
      return true;
    }
  }
  return false;
}

// A message of the core's table, whether a plain text or one in two
// languages.
template <class Message> const char *Utf8(const Message &message) {
  return static_cast<const char *>(message);
}

// Switches the language for one test and back to Chinese after it.
class Language : public ::testing::Test {
protected:
  void TearDown() override { Chinese(); }
  static void English() {
    ASSERT_TRUE(UseEditorLanguage(pv570::Language::English));
  }
  // Fails only when Qt's own Chinese texts are not installed, which the
  // test of those texts reports itself.
  static void Chinese() { (void)UseEditorLanguage(pv570::Language::Chinese); }
};

QString MenuTitle(MainWindow &w, int i) {
  return w.menuBar()->actions().value(i)->text();
}

template <class T>
T *ChildNamed(QWidget *parent, const QString &accessibleName) {
  for (T *child : parent->findChildren<T *>()) {
    if (child->accessibleName() == accessibleName)
      return child;
  }
  return nullptr;
}

TEST_F(Language, MenusPagesAndDialogsInEnglish) {
  English();
  EditorFixture f;
  f.NewProject();
  MainWindow &w = f.w();
  EXPECT_EQ(MenuTitle(w, 0), "&File");
  EXPECT_EQ(MenuTitle(w, 4), "&Components");
  EXPECT_EQ(w.action(Command::NewProject)->text(), "&New Project");
  EXPECT_EQ(w.action(Command::NewProject)->toolTip(), "New Project (Ctrl+N)");
  EXPECT_EQ(w.action(Command::Download)->statusTip(),
            "Download the screen data to the PV570");
  EXPECT_EQ(w.action(Command::Undo)->text(), "&Undo");
  EXPECT_EQ(w.protocolPane()->accessibleName(), "Protocol");

  // The screen page, and the undo step a page's edit makes.
  EXPECT_EQ(w.screenPage()->title(), "Screen Properties");
  QStringList labels;
  for (QLabel *label : w.screenPage()->findChildren<QLabel *>())
    labels << label->text();
  EXPECT_TRUE(labels.contains("Description:"))
      << labels.join('|').toStdString();
  EXPECT_TRUE(labels.contains("Up key to screen:"));

  ComponentPage *light = w.PageFor(ComponentKind::Light);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->title(), "Light Properties");
  EXPECT_NE(ChildNamed<QGroupBox>(light, "Coil"), nullptr);

  PortDialog port(f.w().workspace());
  EXPECT_EQ(port.windowTitle(), "Select Communication Port");
  AboutDialog about;
  EXPECT_EQ(about.windowTitle(), "About PV570");
}

TEST_F(Language, MenusPagesAndDialogsInChinese) {
  // English first, so that Chinese is shown to come back.
  English();
  Chinese();
  EditorFixture f;
  f.NewProject();
  MainWindow &w = f.w();
  EXPECT_EQ(MenuTitle(w, 0), QString::fromUtf8("文件(&F)"));
  EXPECT_EQ(MenuTitle(w, 4), QString::fromUtf8("部件(&P)"));
  EXPECT_EQ(w.action(Command::NewProject)->text(),
            QString::fromUtf8("新建工程(&N)"));
  EXPECT_EQ(w.action(Command::NewProject)->toolTip(),
            QString::fromUtf8("新建工程(Ctrl+N)"));
  EXPECT_EQ(w.screenPage()->title(), QString::fromUtf8("画面属性"));
  ComponentPage *light = w.PageFor(ComponentKind::Light);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->title(), QString::fromUtf8("指示灯属性"));
  EXPECT_NE(ChildNamed<QGroupBox>(light, QString::fromUtf8("线圈")), nullptr);
  PortDialog port(f.w().workspace());
  EXPECT_EQ(port.windowTitle(), QString::fromUtf8("选择通信口"));
}

// The text of the first button of the next modal box, which it then closes.
QString ButtonOfNextBox(const std::function<void()> &open) {
  QString text;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->buttons().value(0)->text();
    box->done(0);
  });
  open();
  return text;
}

// Qt's own texts in Chinese come from Qt's translation; the boxes of ours
// name their buttons themselves, with it or without it.
TEST_F(Language, QtsOwnTextsAndOurBoxesInChinese) {
  English();
  QtAsker asker;
  EXPECT_EQ(ButtonOfNextBox([&] { asker.Inform(nullptr, QMessageBox::Information, "PV570", "x"); }), "OK");

  const pv570::Status chinese = UseEditorLanguage(pv570::Language::Chinese);
  EXPECT_EQ(ButtonOfNextBox([&] { asker.Inform(nullptr, QMessageBox::Warning, "PV570", "x"); }),
            QString::fromUtf8("确定"));

  const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm";
  if (!QFile::exists(qtTexts)) {
    GTEST_SKIP() << "Qt's Chinese translation is not installed (" << qtTexts.toStdString()
                 << "; scripts/setup installs qt6-translations-l10n)";
  }
  ASSERT_TRUE(chinese) << chinese.error();
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_TRUE(HasCjk(box.button(QMessageBox::Ok)->text())) << box.button(QMessageBox::Ok)->text().toStdString();
  EXPECT_TRUE(HasCjk(box.button(QMessageBox::Cancel)->text()));
  QLineEdit field;
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList actions;
  for (QAction *action : menu->actions()) {
    if (!action->isSeparator()) actions << action->text();
  }
  ASSERT_FALSE(actions.isEmpty());
  for (const QString &action : actions) EXPECT_TRUE(HasCjk(action)) << action.toStdString();

  // And back: English leaves Qt's texts in English.
  English();
  QMessageBox english;
  english.setStandardButtons(QMessageBox::Ok);
  EXPECT_EQ(english.button(QMessageBox::Ok)->text(), "OK");
}

TEST_F(Language, UndoStepsAreNamedInEnglish) {
  English();
  EditorFixture f;
  f.NewProject();
  f.asker->newScreens.push_back({2, QStringLiteral("Two")});
  f.w().screens().NewScreen();
  EXPECT_EQ(f.w().action(Command::Undo)->text(), "&Undo New Screen");
}

// Every message of the English translation is there, finished, and English.
TEST(LanguageFile, EveryEnglishTextIsFinished) {
  // The editor's texts, and the virtual panel window's (shown by the editor
  // too).
  for (const char *name : {"pv570_en.ts", "pv570_panel_en.ts"}) {
    SCOPED_TRACE(name);
    QFile file(QStringLiteral(PV570_SOURCE_DIR "/translations/") +
               QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString context;
    QString source;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement)
        continue;
      if (xml.name() == QLatin1String("TS")) {
        EXPECT_EQ(xml.attributes().value("sourcelanguage"),
                  QLatin1String("zh_CN"));
        EXPECT_EQ(xml.attributes().value("language"), QLatin1String("en"));
      } else if (xml.name() == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (xml.name() == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        ++messages;
        const QString type = xml.attributes().value("type").toString();
        const QString text = xml.readElementText();
        const std::string where = (context + ": " + source).toStdString();
        EXPECT_TRUE(type.isEmpty()) << where << " is " << type.toStdString();
        EXPECT_FALSE(text.trimmed().isEmpty()) << where;
        EXPECT_FALSE(HasCjk(text)) << where << " -> " << text.toStdString();
        // Placeholders and line breaks (status tip / tool tip) carry over.
        EXPECT_EQ(text.count(QStringLiteral("%1")),
                  source.count(QStringLiteral("%1")))
            << where;
        EXPECT_EQ(text.count('\n'), source.count('\n')) << where;
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0);
  }
}

// The texts a widget shows or names itself with.
QStringList TextsOf(QWidget *w) {
  QStringList texts{w->toolTip(), w->statusTip(), w->accessibleName(),
                    w->whatsThis()};
  if (w->isWindow() || qobject_cast<QDockWidget *>(w))
    texts << w->windowTitle();
  if (auto *b = qobject_cast<QAbstractButton *>(w))
    texts << b->text();
  if (auto *l = qobject_cast<QLabel *>(w))
    texts << l->text();
  if (auto *g = qobject_cast<QGroupBox *>(w))
    texts << g->title();
  if (auto *m = qobject_cast<QMenu *>(w))
    texts << m->title();
  if (auto *t = qobject_cast<QTabWidget *>(w)) {
    for (int i = 0; i < t->count(); ++i)
      texts << t->tabText(i) << t->tabToolTip(i);
  }
  // Tables name their columns in their models' headers.
  if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
    for (int c = 0; c < view->model()->columnCount(); ++c)
      texts << view->model()->headerData(c, Qt::Horizontal).toString();
  }
  for (QAction *a : w->actions())
    texts << a->text() << a->toolTip() << a->statusTip();
  return texts;
}

// Texts the core's message table and forms give (translated there, not
// here): named one by one so that no text of the widgets hides behind them.
std::set<QString> CoreTexts(const Project &project) {
  std::set<QString> core;
  // The screen page's heading.
  core.insert(QString::fromStdString(
      msg::ScreenTitle(project.CurrentScreen()->number)));
  // The panel settings' register beside each status function.
  const PanelSettingsForm form(project.profile(), project.settings);
  for (StatusFunction f :
       {StatusFunction::AutoChangeScreen, StatusFunction::ReportScreen,
        StatusFunction::ClockModule}) {
    core.insert(QString::fromStdString(form.Register(f).text));
  }
  for (const char *text :
       {Utf8(msg::kAppTitle), Utf8(msg::kDownloadCaption),
        Utf8(msg::kDownloading), Utf8(msg::kCancelButton),
        Utf8(msg::kColumnSeverity), Utf8(msg::kColumnPosition),
        Utf8(msg::kColumnProblem), Utf8(msg::kCheckClean)}) {
    core.insert(QString::fromUtf8(text));
  }
  return core;
}

// Widgets whose text the core builds (a form's labels, the bar and trend
// page's title, the main window's title with the project's name).
bool FromCore(QWidget *w, const QString &text, const std::set<QString> &core) {
  if (core.count(text))
    return true;
  // The caption: "<file> - <application title>" or the title alone.
  if (w->isWindow() && text.endsWith(QString::fromUtf8(Utf8(msg::kAppTitle))))
    return true;
  // The check's summary line and the status bar's image gauge are built
  // from the core's counts and sizes.
  if (qobject_cast<QLabel *>(w) &&
      w->accessibleName() == QLatin1String("Check summary"))
    return true;
  if (qobject_cast<ImageGaugePane *>(w) && !w->accessibleName().isEmpty() &&
      text != w->accessibleName())
    return true;
  return false;
}

// With PV570_SCREENSHOT_DIR set (under a real X server, e.g. xvfb-run), the
// English windows are kept there as en-NAME.png to be looked at.
void Keep(QWidget *w, const QString &name) {
  const char *dir = std::getenv("PV570_SCREENSHOT_DIR");
  if (!dir)
    return;
  w->show();
  EXPECT_TRUE(w->grab().save(QString::fromUtf8(dir) + "/en-" + name + ".png"));
}

void ExpectEnglish(QWidget *root, const Project &project, const char *what) {
  Keep(root, QString::fromUtf8(what).replace(' ', '-'));
  const std::set<QString> core = CoreTexts(project);
  QList<QWidget *> widgets = root->findChildren<QWidget *>();
  widgets.prepend(root);
  for (QWidget *w : widgets) {
    for (const QString &text : TextsOf(w)) {
      if (!HasCjk(text) || FromCore(w, text, core))
        continue;
      ADD_FAILURE() << what << ": " << w->metaObject()->className() << " '"
                    << w->objectName().toStdString() << "' shows "
                    << text.toStdString();
    }
  }
}

TEST_F(Language, NoChineseLeftInEnglishWindows) {
  English();
  EditorFixture f;
  f.NewProject();
  MainWindow &w = f.w();
  for (ComponentKind kind :
       {ComponentKind::Light, ComponentKind::FunctionKey, ComponentKind::Text,
        ComponentKind::DynamicText, ComponentKind::Register, ComponentKind::Bar,
        ComponentKind::Trend, ComponentKind::Picture}) {
    w.PageFor(kind);
  }
  const Project &project = f.project();
  ExpectEnglish(&w, project, "main window");
  ExpectEnglish(w.checkDock(), project, "check");
  ExpectEnglish(w.addressDock(), project, "address list");

  const ProtocolProfile &profile = project.profile();
  const ProjectSettings &settings = project.settings;
  PlcDialog plc(project, w.workspace());
  ExpectEnglish(&plc, project, "PLC dialog");
  PortDialog port(w.workspace());
  ExpectEnglish(&port, project, "port dialog");
  PanelSettingsDialog panel(profile, settings);
  ExpectEnglish(&panel, project, "panel settings");
  AlarmListDialog alarms(profile, CAlarmList(profile));
  ExpectEnglish(&alarms, project, "alarm list");
  NewScreenDialog newScreen(*f.asker, 2, [](uint16_t) { return false; });
  ExpectEnglish(&newScreen, project, "new screen");
  CopyScreenDialog copyScreen(*f.asker, 1);
  ExpectEnglish(&copyScreen, project, "copy screen");
  AboutDialog about;
  ExpectEnglish(&about, project, "about");
  ImportDialog import;
  import.startButton()->click();  // the text shown while converting
  ExpectEnglish(&import, project, "import dialog");
}

// The pages and the form place their controls at fixed pixels: a caption
// longer than its place would be cut off. Controls in layouts size
// themselves and are not checked.
void ExpectCaptionsFit(QWidget *root, const char *what,
                       QStringList &shortened) {
  for (QWidget *w : root->findChildren<QWidget *>()) {
    if (w->parentWidget() && w->parentWidget()->layout())
      continue;
    auto *label = qobject_cast<QLabel *>(w);
    auto *button = qobject_cast<QAbstractButton *>(w);
    if ((!label || label->text().isEmpty() || label->wordWrap() ||
         !label->pixmap().isNull()) &&
        (!button || button->text().isEmpty() ||
         qobject_cast<QToolButton *>(w))) {
      continue;
    }
    const QString text = label ? label->text() : button->text();
    // Shortened where no room could be found: whole in the tool tip.
    if (text.endsWith(QChar(0x2026))) {
      EXPECT_TRUE(w->toolTip().startsWith(text.chopped(1)))
          << what << ": " << w->toolTip().toStdString();
      shortened << w->toolTip();
    }
    EXPECT_LE(w->sizeHint().width(), w->width())
        << what << ": '" << text.toStdString() << "' needs "
        << w->sizeHint().width() << " px, has " << w->width();
  }
  for (QGroupBox *group : root->findChildren<QGroupBox *>()) {
    if (group->title().isEmpty() ||
        (group->parentWidget() && group->parentWidget()->layout()))
      continue;
    EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16,
              group->width())
        << what << ": group '" << group->title().toStdString() << "'";
  }
}

TEST_F(Language, EnglishCaptionsFitTheirPlaces) {
  English();
  EditorFixture f;
  f.NewProject();
  MainWindow &w = f.w();
  QStringList shortened;
  ExpectCaptionsFit(w.screenPage(), "screen page", shortened);
  for (ComponentKind kind :
       {ComponentKind::Light, ComponentKind::FunctionKey, ComponentKind::Text,
        ComponentKind::DynamicText, ComponentKind::Register, ComponentKind::Bar,
        ComponentKind::Trend, ComponentKind::Picture}) {
    ComponentPage *page = w.PageFor(kind);
    ASSERT_NE(page, nullptr);
    ExpectCaptionsFit(page, page->title().toStdString().c_str(), shortened);
    w.show();
    w.screenPage()->hide();
    page->raise();
    page->show();
    Keep(&w, QStringLiteral("page-%1").arg(int(kind)));
    page->hide();
  }
  // Most find room; the function key's three boxes share 150 pixels.
  EXPECT_LE(shortened.size(), 3) << shortened.join(", ").toStdString();
}

} // namespace
} // namespace pv570::test
