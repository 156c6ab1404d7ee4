// SPDX-License-Identifier: GPL-3.0-or-later
// 导出PDF...: the file menu's entry writes the project's document where the
// save dialog says, offers the project's name with .pdf, says why it could
// not, and never writes over the open project.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/document/EditorDocument.h"
#include "app/app_support.h"
#include "core/files/FileMessages.h"

namespace pv570::test {
namespace {

const QString kDemo = QStringLiteral(PV570_SOURCE_DIR "/examples/demo.json");

// The entry as the user finds it: in the file menu, by its text.
QAction* ExportEntry(MainWindow& w) {
  for (QAction* menu : w.menuBar()->actions()) {
    if (!menu->menu()) continue;
    for (QAction* a : menu->menu()->actions()) {
      if (a->text() == QStringLiteral("导出PDF...")) return a;
    }
  }
  return nullptr;
}

TEST(PdfExport, WritesTheDocumentWhereTheDialogSays) {
  EditorFixture f;
  QAction* entry = ExportEntry(f.w());
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->isEnabled());  // no project yet
  ASSERT_TRUE(f.w().files().OpenFile(kDemo));
  ASSERT_TRUE(entry->isEnabled());

  const std::string out = f.files.File("demo doc.pdf");
  f.asker->saveNames.push_back(QString::fromStdString(out));
  entry->trigger();
  ASSERT_EQ(f.asker->suggestedNames.size(), 1u);
  EXPECT_EQ(QFileInfo(f.asker->suggestedNames.back()).fileName(), QStringLiteral("demo.pdf"));
  QFile pdf(QString::fromStdString(out));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_GT(pdf.size(), 10000);
  EXPECT_TRUE(f.asker->shown.empty());

  // A name without an extension gets .pdf; cancelling writes nothing.
  f.asker->saveNames.push_back(QString::fromStdString(f.files.File("plain")));
  entry->trigger();
  EXPECT_TRUE(std::filesystem::exists(f.files.File("plain.pdf")));
  entry->trigger();
  EXPECT_TRUE(f.asker->shown.empty());
}

TEST(PdfExport, SaysWhyItCouldNotWrite) {
  EditorFixture f;
  ASSERT_TRUE(f.w().files().OpenFile(kDemo));
  // A folder cannot be replaced by the document.
  const std::string folder = f.files.File("taken.pdf");
  std::filesystem::create_directory(folder);
  f.asker->saveNames.push_back(QString::fromStdString(folder));
  ExportEntry(f.w())->trigger();
  ASSERT_EQ(f.asker->shown.size(), 1u);
  EXPECT_EQ(f.asker->shown.back().caption, QStringLiteral("导出PDF"));
  EXPECT_TRUE(f.asker->shown.back().text.contains(QString::fromStdString(folder))) << f.asker->LastText().toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(f.files.Names(), std::vector<std::string>{"taken.pdf"});
}

// Over the open project's file, by its name or by a link to it, the
// document would destroy the project: refused, the project intact.
TEST(PdfExport, NeverWritesOverTheOpenProject) {
  EditorFixture f;
  const std::string project = f.files.File("demo.kdp");
  f.asker->saveNames.push_back(QString::fromStdString(project));
  ASSERT_TRUE(f.w().files().OpenFile(kDemo));
  ASSERT_TRUE(f.w().files().SaveAs());
  const std::vector<uint8_t> saved = ReadBytes(project);
  TempDir links;
  for (const std::string& name : NamesOf(project, links)) {
    f.asker->shown.clear();
    f.asker->saveNames.push_back(QString::fromStdString(name));
    ExportEntry(f.w())->trigger();
    ASSERT_EQ(f.asker->shown.size(), 1u) << name;
    EXPECT_EQ(f.asker->LastText().toStdString(), msg::OutputIsOpenProject(name, project));
    EXPECT_EQ(ReadBytes(project), saved) << name;
  }
  EXPECT_FALSE(f.w().document().isModified());
}

}  // namespace
}  // namespace pv570::test
