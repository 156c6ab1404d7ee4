// SPDX-License-Identifier: GPL-3.0-or-later
// The command line speaks the user's language: PV570_LANG, else the locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "core/text/Language.h"

namespace pv570::testing {
namespace {

// Empty values count as unset, so each case sees only what it sets.
const std::string kNoLanguage = "PV570_LANG= LC_ALL= LC_MESSAGES= LANG= ";

// A case pairs the variables it sets, added after the blanks in kNoLanguage, with whether the
// output must be English.
struct LanguageCase {
  std::string environment;
  bool english;
};

// The cases fix the order of choice. PV570_LANG wins over LANG, as the fifth case shows. LANG
// decides when PV570_LANG is unset. The C locale, or nothing set at all, gives English.
const LanguageCase kLanguages[] = {
    {"PV570_LANG=en", true},
    {"PV570_LANG=zh", false},
    {"LANG=zh_CN.UTF-8", false},
    {"LANG=C", true},
    {"LANG=zh_CN.UTF-8 PV570_LANG=en", true},
    {"", true},  // no locale at all
};

// The case's own settings come after the blanked variables, so each run sees only what its case
// sets and nothing from the runner's environment.
RunResult RunIn(const CliSandbox& box, const LanguageCase& language, const std::string& args) {
  return box.Run(args, {.environment = kNoLanguage + language.environment, .stdoutTo = {}});
}

// Text counts as Chinese when IsEnglishText rejects it. An "x" is appended first, so an empty
// output is tested as "x" rather than as an empty string.
bool HasChinese(const std::string& text) { return !IsEnglishText(text + "x"); }

// Every help screen is checked under every language case. It must exit with status 0 and contain
// Chinese exactly when the case is not English. It must show that language's usage heading and
// help-option line. Chinese help must contain none of the listed English phrases.
TEST(CliLanguage, HelpInEitherLanguage) {
  CliSandbox box;
  for (const LanguageCase& language : kLanguages) {
    for (const std::string args : {"--help", "compile --help", "download --help", "--help-all"}) {
      const RunResult r = RunIn(box, language, args);
      const std::string context = language.environment + " pv570 " + args + "\n" + r.out;
      EXPECT_EQ(r.status, 0) << context;
      EXPECT_EQ(HasChinese(r.out), !language.english) << context;
      if (language.english) {
        EXPECT_NE(r.out.find("Usage:"), std::string::npos) << context;
        EXPECT_NE(r.out.find("Print this help message and exit"), std::string::npos) << context;
      } else {
        EXPECT_NE(r.out.find("用法:"), std::string::npos) << context;
        EXPECT_NE(r.out.find("显示本帮助并退出"), std::string::npos) << context;
        // These fragments come from the English help; finding any of them in Chinese help means
        // some text was left untranslated.
        for (const char* english : {"Usage", "Options", "Print this help", "Compile a project", "Folder of"}) {
          EXPECT_EQ(r.out.find(english), std::string::npos) << english << "\n" << context;
        }
      }
      // Command and option names are the same in both.
      EXPECT_NE(r.out.find("--help"), std::string::npos) << context;
    }
  }
}

// p.kdp is written first so that new without --force hits the already-exists error. The
// missing-file case expects only the file name, so for that case the HasChinese check is what
// tests the language of the message.
TEST(CliLanguage, MessagesInEitherLanguage) {
  CliSandbox box;
  box.Write("p.kdp", "not a project");
  struct Case {
    std::string args;
    int status;
    const char* chinese;
    const char* english;
  };
  const Case cases[] = {
      {"frobnicate", 2, "pv570: 未知命令frobnicate! 可用命令: new,", "pv570: Unknown command frobnicate! Commands: new,"},
      {"new p.kdp --protocol 3", 1, "pv570: 文件p.kdp已存在! (加--force替换)",
       "pv570: File p.kdp already exists! (add --force to replace it)"},
      {"convert p.kdp -o out.txt", 2, "输出文件的扩展名应为.kdp或.json", "the output must end in .kdp or .json"},
      {"render missing.json -o out.png", 1, "missing.json", "missing.json"},
  };
  for (const LanguageCase& language : kLanguages) {
    for (const Case& c : cases) {
      const RunResult r = RunIn(box, language, c.args);
      const std::string context = language.environment + " pv570 " + c.args + "\n" + r.err;
      EXPECT_EQ(r.status, c.status) << context;
      // The expected fragment is picked by the case's language, and it must appear somewhere in
      // standard error.
      EXPECT_NE(r.err.find(language.english ? c.english : c.chinese), std::string::npos) << context;
      EXPECT_EQ(HasChinese(r.err), !language.english) << context;
    }
  }
}

// What a command reports on success and what it prints: the summaries of
// info and the address list's CSV, header and rows, in one language.
TEST(CliLanguage, ResultsInEitherLanguage) {
  CliSandbox box;
  const std::string demo = std::string(PV570_SOURCE_DIR) + "/examples/demo.json";
  for (const LanguageCase& language : kLanguages) {
    // --force is needed because each language case writes p.json again after the previous case
    // made it.
    RunResult r = RunIn(box, language, "new p.json --protocol 3 --force");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, language.english ? "created p.json: protocol 3 (Modbus RTU), one empty screen\n"
                                      : "已创建p.json: 协议3 (Modbus RTU), 一个空画面\n");

    // The demo path is quoted so that it stays one argument even if the source folder's path
    // contains spaces.
    r = RunIn(box, language, "addresses '" + demo + "' --csv");
    ASSERT_EQ(r.status, 0) << r.err;
    // The CSV ends each record with CRLF, so the header is all the text before the first "\r\n",
    // and it is compared whole.
    const std::string header = r.out.substr(0, r.out.find("\r\n"));
    EXPECT_EQ(header, language.english ? "Screen,Component,Position,Station,Type,Address,Sub-address,Bit,Count,"
                                         "Subtype,Access"
                                       : "画面,部件,位置,局号,类型,地址,子地址,偏移,个数,子类型,读写");
    EXPECT_EQ(HasChinese(r.out), !language.english) << language.environment << "\n" << r.out;

    // The new project, whose one screen has no description, and its image:
    // no text of the user's in either.
    ASSERT_EQ(RunIn(box, language, "compile p.json -o p.img --force").status, 0);
    // Each info command is paired with words that must appear in its English output and must be
    // absent from the Chinese one.
    struct Info {
      std::string args;
      std::vector<std::string> englishWords;
    };
    const Info infos[] = {
        {"info p.json", {"protocol:", "link:", "baud", "station", "screens:", "components", "alarm texts:"}},
        {"info --image p.img", {"bytes", "header", "protocol:", "link:", "station", "regions", "screens"}},
    };
    for (const Info& info : infos) {
      r = RunIn(box, language, info.args);
      const std::string context = language.environment + " pv570 " + info.args + "\n" + r.out;
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(HasChinese(r.out), !language.english) << context;
      for (const std::string& word : info.englishWords) {
        // A word must be present when the case is English and absent otherwise; the comparison of
        // two booleans checks both directions at once.
        EXPECT_EQ(r.out.find(word) != std::string::npos, language.english) << word << "\n" << context;
      }
    }
  }
}

}  // namespace
}  // namespace pv570::testing
