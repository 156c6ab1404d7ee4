// SPDX-License-Identifier: GPL-3.0-or-later
// The text and address table: written, edited as a spreadsheet would, read
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/components/CBar.h"
#include "core/components/CDynamic.h"
#include "core/components/CLight.h"
#include "core/find/CsvReader.h"
#include "core/find/FindMessages.h"
#include "core/find/ProjectTable.h"
#include "core/find/find_support.h"
#include "core/project/ProjectEdit.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// Parses the CSV and joins each row's fields with "|" so the expected rows stay compact. A field
// holding "|" would read ambiguously.
std::vector<std::string> Lines(const std::string& csv) {
  std::vector<std::string> lines;
  for (const CsvRow& row : ReadCsv(csv).rows) {
    std::string line;
    for (size_t i = 0; i < row.fields.size(); ++i) line += (i ? "|" : "") + row.fields[i];
    lines.push_back(line);
  }
  return lines;
}

// Ends each line with a newline and adds no quoting, so callers quote fields themselves.
std::string Join(const std::vector<std::string>& lines) {
  std::string csv;
  for (const std::string& l : lines) csv += l + "\n";
  return csv;
}

TEST(CsvReader, ReadsWhatSpreadsheetsWrite) {
  const CsvRead read = ReadCsv("\xEF\xBB\xBF" "a,\"b,c\"\r\n\"say \"\"hi\"\"\",\"two\nlines\"\nlast,\n\nend");
  ASSERT_FALSE(read.fault);
  ASSERT_EQ(read.rows.size(), 5u);
  EXPECT_EQ(read.rows[0].fields, (std::vector<std::string>{"a", "b,c"}));
  EXPECT_EQ(read.rows[1].fields, (std::vector<std::string>{"say \"hi\"", "two\nlines"}));
  EXPECT_EQ(read.rows[2].fields, (std::vector<std::string>{"last", ""}));
  EXPECT_EQ(read.rows[2].line, 4u) << "the record after an embedded line break";
  EXPECT_EQ(read.rows[3].fields, (std::vector<std::string>{""})) << "a blank line is a record of one empty field";
  EXPECT_EQ(read.rows[4].fields, (std::vector<std::string>{"end"}));
  EXPECT_EQ(read.rows[4].line, 6u);
  EXPECT_EQ(ReadCsv("a\n\"open,\nb").fault->line, 2u);
}

// A quote inside a quoted field that is not doubled is refused where it
// stands, never turned into other text.
TEST(CsvReader, RefusesAQuoteThatIsNotDoubled) {
  // Columns count characters from 1 and point at the quote that is not doubled. In "\"Pump \"A\"",
  // that quote is the 7th character. In "\"ok\"x", it is the closing quote at 4, which is followed
  // by x. The é's each count as one.
  const struct {
    const char* csv;
    size_t line;
    size_t column;
  } cases[] = {
      {"\"Pump \"A\" overload\"", 1, 7},
      {"\"ok\"x,b", 1, 4},
      {"a,b\nx,\"été \"fin\"", 2, 8},  // columns count characters
      {"\"two\nlines \"x\"\"", 2, 7},
      {"a,\"b\"\"\" \"", 1, 7},         // a space after the closing quote
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    const CsvRead read = ReadCsv(c.csv);
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->kind, CsvFault::Kind::kQuoteNotDoubled);
    EXPECT_EQ(read.fault->line, c.line);
    EXPECT_EQ(read.fault->column, c.column);
  }
  // Doubled quotes and CRLF ends read without a fault.
  EXPECT_FALSE(ReadCsv("\"say \"\"A\"\"\",x\r\n\"end\"\r\n").fault);
}

// The header comes first, then rows in project order. The screen description has an empty
// component cell, and the alarm list has empty screen and component cells with a row counting from
// 1. An address row splits into area, address, sub-address and bit, as in 0x|120|0|3.
TEST(ProjectTable, RowPerTextAndAddressKeyedByPlace) {
  const std::vector<std::string> lines = Lines(ExportTable(FindSample()));
  const std::vector<std::string> head(lines.begin(), lines.begin() + 4);
  const std::vector<std::string> expected = {
      "画面|部件|种类|字段|行|文字|类型|地址|子地址|偏移",
      "1||画面|description||Start 启动||||",
      "1|1|文本|text||Motor ON||||",
      "1|2|动态文本|texts|1|motor off||||",
  };
  EXPECT_EQ(head, expected);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2|1|指示灯|address|||0x|120|0|3"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "||报警列表|alarmText|2|motor stall||||"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "||控制寄存器: 报告当前画面号|screenReport|||4x|180|0|"), lines.end());
}

// Exporting and re-importing must give an edit that changes nothing. Protocol 1 checks that the
// bar at 199 and the dynamic text at 100 read back in the base they were written in.
TEST(ProjectTable, UnchangedTableChangesNothing) {
  // The sample, and protocol 1, whose pages show some areas' addresses in
  // hex: each address reads back in the base it was written in.
  Project hex = NewProject(1);
  Add<CBar>(hex, 0, 0, 0).address = 199;
  Add<CDynamic>(hex, 0, 32, 0, "x").address = 100;
  std::vector<Project> projects;
  projects.push_back(FindSample());
  projects.push_back(std::move(hex));
  for (Project& p : projects) {
    const auto before = Saved(p);
    TableImport read = ApplyTable(p, ExportTable(p));
    ASSERT_TRUE(read.refusals.empty()) << read.refusals.front().reason;
    EXPECT_TRUE(ChangesNothing(p, *read.edit));
    ApplyOk(p, std::move(*read.edit));
    EXPECT_EQ(Saved(p), before);
  }
}

// English headers, moved columns and a missing kind column are accepted. A row equal to the
// project adds no step, so the unchanged description leaves only the text and the register.
TEST(ProjectTable, SpreadsheetEditGivesExactlyThoseChanges) {
  Project p = FindSample();
  const auto before = Saved(p);
  // English headers, columns moved, rows reordered, most rows deleted, one
  // row as exported.
  const std::string csv = Join({
      "Text,Field,Row,Screen,Component,Area,Address,Sub-address,Bit",
      ",address,,1,3,4x,42,0,",
      "\"Motor, running\",text,,1,1,,,,",
      "Start 启动,description,,1,,,,,",
  });
  TableImport read = ApplyTable(p, csv);
  ASSERT_TRUE(read.refusals.empty()) << read.refusals.front().line << " " << read.refusals.front().reason;
  EXPECT_EQ(std::get<EditBatch>(read.edit->op).edits.size(), 2u) << "the text and the register";
  Edit inverse = ApplyOk(p, std::move(*read.edit));
  const std::vector<std::string> lines = Lines(ExportTable(p));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1|1|文本|text||Motor, running||||"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1|3|寄存器|address|||4x|42|0|"), lines.end());
  ApplyOk(p, std::move(inverse));
  EXPECT_EQ(Saved(p), before);
}

TEST(ProjectTable, RefusedRowsAreListedWithTheirLinesAndNothingApplies) {
  const Project p = FindSample();
  const std::string csv = Join({
      "画面,部件,字段,行,文字,类型,地址,子地址,偏移",
      "1,1,text,,Motor €,,,,",                 // 2: not on the panel
      "1,1,text,,Motor ON,,,,",                // 3: the same key again
      "9,1,text,,Gone,,,,",                    // 4: no screen 9
      "1,2,texts,2,\"much, much too long a row\",,,,",  // 5: over 24 bytes
      "1,3,address,,,4x,70000,0,",             // 6: not a 16-bit number
      "2,1,address,,,4x,120,0,3",              // 7: a light reads coils only
      "1,5,address,,,4x,200,3,",               // 8: no sub-address
      "1,1,text,,Fine,,,,",                    // 9: repeated, refused
  });
  const TableImport read = ApplyTable(p, csv);
  EXPECT_FALSE(read.edit);
  std::vector<std::pair<size_t, std::string>> got;
  for (const TableRefusal& r : read.refusals) got.emplace_back(r.line, r.reason);
  const std::vector<std::pair<size_t, std::string>> expected = {
      {2, "1号画面第1个文本: 面板无法显示字符“€”(0x80)!"},
      {3, "此位置在表中重复出现!"},
      {4, "工程中没有此位置!"},
      {5, "1号画面第2个动态文本: 文字最多24字节(一个汉字占2字节)!"},
      {6, "1号画面第3个寄存器: “70000”不是数字!"},
      {7, "2号画面第1个指示灯: 此处没有类型4x!"},
      {8, "1号画面第5个寄存器: 类型4x没有子地址3!"},
      {9, "此位置在表中重复出现!"},
  };
  EXPECT_EQ(got, expected);
}

// A row whose change the page would make only together with another
// change is refused naming it: the register is settable, and 3x is
// read-only; the light's bit 15 has no place in a byte, whether the row
// keeps it or names it.
TEST(ProjectTable, RowsThatWouldChangeAnotherFieldAreRefused) {
  const TableImport read = ApplyTable(FindSample(), Join({
                                                        "画面,部件,字段,行,文字,类型,地址,子地址,偏移",
                                                        "1,3,address,,,3x,42,0,",
                                                        "1,1,text,,\"Pump \"A\" overload\",,,,",
                                                    }));
  EXPECT_FALSE(read.edit);
  ASSERT_EQ(read.refusals.size(), 1u) << "the file is refused before any row";
  EXPECT_EQ(read.refusals[0].line, 3u);
  EXPECT_EQ(read.refusals[0].reason, msg::TableQuoteNotDoubled(17));

  // Alone, the same row reaches the row check and is refused because the sample's register is
  // settable.
  const TableImport reg = ApplyTable(FindSample(), Join({"画面,部件,字段,行,文字,类型,地址,子地址,偏移",
                                                         "1,3,address,,,3x,42,0,"}));
  ASSERT_EQ(reg.refusals.size(), 1u);
  EXPECT_EQ(reg.refusals[0].reason, "1号画面第3个寄存器: 改到类型3x会同时改变“设定”, 请在属性页中修改!");

  Project p = NewProject(1);
  auto& light = Add<CLight>(p, 0, 0, 0);
  light.areaIndex = 1;  // "W", a word
  light.address = 10;
  light.bitOffset = 15;
  p.AssignIds();
  // A blank bit cell keeps the light's current bit 15, and a filled one names the bit. Both 15 and
  // 14 fall outside 0..7 for the byte area B, and the message gives the bit the row would leave.
  const struct {
    const char* cell;
    const char* bit;
  } bits[] = {{"", "15"}, {"15", "15"}, {"14", "14"}};
  for (const auto& b : bits) {
    SCOPED_TRACE(b.cell);
    const TableImport moved = ApplyTable(
        p, Join({"画面,部件,字段,行,文字,类型,地址,子地址,偏移", std::string("1,1,address,,,B,10,0,") + b.cell}));
    EXPECT_FALSE(moved.edit);
    ASSERT_EQ(moved.refusals.size(), 1u);
    EXPECT_EQ(moved.refusals[0].reason, std::string("1号画面第1个指示灯: 偏移") + b.bit + "超出范围0..7!");
  }
}

// An empty file, unknown headers, a header missing columns, and an unclosed quote after a valid
// header each give no edit and at least one refusal.
TEST(ProjectTable, FilesThatAreNoTable) {
  const Project p = FindSample();
  for (const char* csv : {"", "a,b,c\n1,2,3\n", "画面,部件,字段\n", "画面,部件,字段,行,文字,类型,地址,子地址,偏移\n\"open\n"}) {
    const TableImport read = ApplyTable(p, csv);
    EXPECT_FALSE(read.edit) << csv;
    EXPECT_FALSE(read.refusals.empty()) << csv;
  }
}

}  // namespace
}  // namespace pv570::test
