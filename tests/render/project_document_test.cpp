// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 doc: the sample project's document as a reader sees it. Its pages
// are turned into pictures and text with poppler's tools, the LCD of each
// screen's page is compared dot by dot with pv570 render --lcd, and the
// failures leave nothing behind.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "core/components/Geometry.h"
#include "core/protocol/ProtocolNames.h"
#include "render/ProjectDocument.h"

namespace pv570::testing {
namespace {

// Standard output of a shell command.
std::string Capture(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  return out;
}

int PageCount(const std::string& pdf) {
  const std::string info = Capture("pdfinfo '" + pdf + "'");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

RunOptions Lang(const char* language) {
  RunOptions options;
  options.environment = std::string("PV570_LANG=") + language;
  return options;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// 144 pixels per inch: two pixels a point, so a dot of 2.5 points is 5 x 5
// pixels and the LCD starts on a whole pixel.
constexpr int kDpi = 144;
constexpr double kPixelsPerPoint = kDpi / 72.0;

TEST(DocCommand, DrawsEveryScreensDotsAsThePanelShowsThem) {
  CliSandbox box;
  const RunResult r = box.Run("doc '" + kDemo + "' -o demo.pdf", Lang("zh"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "wrote demo.pdf (5 pages)\n");
  // The title page, one page per screen, the alarm and address lists.
  ASSERT_EQ(PageCount(box.Path("demo.pdf")), 5);

  ASSERT_EQ(std::system(("pdftoppm -png -r " + std::to_string(kDpi) + " '" + box.Path("demo.pdf") + "' '" +
                         box.Path("page") + "'")
                            .c_str()),
            0);
  const QRectF lcd = DocumentLcdRect();
  const double dot = kDocumentDotPoints * kPixelsPerPoint;
  ASSERT_EQ(dot, 5.0);
  const int screens[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    const std::string number = std::to_string(screens[i]);
    ASSERT_EQ(box.Run("render '" + kDemo + "' --screen " + number + " --lcd --scale 1 -o lcd" + number + ".png").status, 0);
    const QImage expected(QString::fromStdString(box.Path("lcd" + number + ".png")));
    const QImage page(QString::fromStdString(box.Path("page-" + std::to_string(i + 2) + ".png")));
    ASSERT_EQ(expected.size(), QSize(kLcdWidth, kLcdHeight));
    ASSERT_FALSE(page.isNull());
    int wrong = 0;
    int lit = 0;
    for (int y = 0; y < kLcdHeight; ++y) {
      for (int x = 0; x < kLcdWidth; ++x) {
        // The centre pixel of the dot's square.
        const int px = int(lcd.left() * kPixelsPerPoint + x * dot + dot / 2);
        const int py = int(lcd.top() * kPixelsPerPoint + y * dot + dot / 2);
        const bool shownLit = qGray(page.pixel(px, py)) < 128;  // dark dots on the light glass
        const bool panelLit = qGray(expected.pixel(x, y)) > 128;
        wrong += shownLit != panelLit;
        lit += panelLit;
      }
    }
    EXPECT_EQ(wrong, 0) << "screen " << number;
    EXPECT_GT(lit, 50) << "screen " << number;
  }
}

TEST(DocCommand, TextIsRealTextInTheChosenLanguage) {
  CliSandbox box;
  ASSERT_EQ(box.Run("doc '" + kDemo + "' -o zh.pdf", Lang("zh")).status, 0);
  const std::string zh = Capture("pdftotext -enc UTF-8 '" + box.Path("zh.pdf") + "' -");
  for (const char* part : {"主画面", "趋势和状态", "Logo", "通信设置", "面板设置", "报警列表", "地址表", "温度过高",
                           "Pump overload", "跳转至画面2", "4x100"}) {
    EXPECT_TRUE(Contains(zh, part)) << part;
  }
  EXPECT_TRUE(Contains(zh, std::string(ProtocolName(3))));
  // The password is said to be set, never printed.
  EXPECT_TRUE(Contains(zh, "已设置"));
  EXPECT_FALSE(Contains(zh, "1234"));

  ASSERT_EQ(box.Run("doc '" + kDemo + "' -o en.pdf", Lang("en")).status, 0);
  const std::string en = Capture("pdftotext -enc UTF-8 '" + box.Path("en.pdf") + "' -");
  for (const char* part : {"Link settings", "Panel settings", "Screen 1: 主画面", "Alarm list", "goes to screen 2"}) {
    EXPECT_TRUE(Contains(en, part)) << part;
  }
  EXPECT_TRUE(Contains(en, std::string(ProtocolEnglishName(3))));
  EXPECT_FALSE(Contains(en, "通信设置"));

  // Every font the text is set in travels with the file.
  const std::string fonts = Capture("pdffonts '" + box.Path("zh.pdf") + "'");
  int listed = 0;
  size_t line = fonts.find('\n', fonts.find("------"));
  while (line != std::string::npos && line + 1 < fonts.size()) {
    const size_t end = fonts.find('\n', line + 1);
    const std::string row = fonts.substr(line + 1, end - line - 1);
    // name, type (one or two words), encoding, emb, sub, uni, object, generation
    std::vector<std::string> words;
    std::istringstream split(row);
    for (std::string word; split >> word;) words.push_back(word);
    if (words.size() >= 7) {
      ++listed;
      EXPECT_EQ(words[words.size() - 5], "yes") << row;
    }
    line = end;
  }
  EXPECT_GT(listed, 0) << fonts;
}

TEST(DocCommand, FailuresNameTheFileAndLeaveNothingBehind) {
  CliSandbox box;
  std::filesystem::create_directory(box.Path("folder.pdf"));
  struct Case {
    std::string args;
    int status;
    std::string named;
  };
  const Case cases[] = {
      {"doc '" + kDemo + "' -o folder.pdf", 1, "folder.pdf"},
      {"doc '" + kDemo + "' -o /nonexistent/x.pdf", 1, "/nonexistent/x.pdf"},
      {"doc missing.json -o x.pdf", 1, "missing.json"},
      {"doc '" + kDemo + "' -o '" + kDemo + "'", 1, kDemo},
      {"doc '" + kDemo + "'", 2, ""},
  };
  for (const Case& c : cases) {
    const RunResult r = box.Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_TRUE(Contains(r.err, c.named)) << c.args << "\n" << r.err;
  }
  EXPECT_TRUE(std::filesystem::is_directory(box.Path("folder.pdf")));
  EXPECT_TRUE(std::filesystem::is_empty(box.Path("folder.pdf")));
  EXPECT_FALSE(box.Exists("x.pdf"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(box.Path(""))) {
    files += entry.is_regular_file() && entry.path().filename().string().rfind('.', 0) != 0;
  }
  EXPECT_EQ(files, 0);
}

}  // namespace
}  // namespace pv570::testing
