// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find, replace and the text and address table: field names, and why a
// replacement or a row of the table is refused.

#include <string>
#include <string_view>
#include <vector>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kFieldDescription{"画面描述", "Screen description"};
inline constexpr Text kFieldText{"文字", "Text"};
inline constexpr Text kFieldRow{"内容", "Row text"};
inline constexpr Text kFieldAlarmText{"报警内容", "Alarm text"};
inline constexpr Text kFieldAddress{"地址", "Address"};
inline constexpr Text kFieldAlarmCoil{"起始线圈", "Start coil"};
inline constexpr Text kFieldControlRegister{"控制寄存器", "Control register"};
inline constexpr Text kFieldScreenReport{"当前画面号", "Screen shown"};
inline constexpr Text kFieldClock{"时钟", "Clock"};

// A reason given for one place: "1号画面第2个寄存器: ...".
inline std::string AtPlace(const std::string& where, const std::string& reason) {
  return Format({"{}: {}", "{}: {}"}, where, reason);
}
// A dynamic text's row, counted from 1.
inline std::string RowPlace(const std::string& where, size_t row) {
  return Format({"{}第{}行", "{}, row {}"}, where, row);
}
inline constexpr Text kChangedSinceFound{"查找之后已被改动, 请重新查找!",
                                         "Changed since it was found; find again!"};
inline constexpr Text kNothingChosen{"没有选中要替换的项目!", "Nothing is chosen to replace!"};
inline std::string AreaNotOffered(const std::string& area) {
  return Format({"此处没有类型{}!", "There is no area {} here!"}, area);
}
inline std::string AddressOutOfRange(const std::string& address, const std::string& minimum,
                                     const std::string& maximum) {
  return Format({"地址{}超出范围{}..{}!", "The address {} is outside {}..{}!"}, address, minimum, maximum);
}
inline std::string SubAddressMissing(const std::string& area, unsigned subAddress) {
  return Format({"类型{}没有子地址{}!", "The area {} has no sub-address {}!"}, area, subAddress);
}
inline std::string BitOutOfRange(unsigned bit, unsigned maximum) {
  return Format({"偏移{}超出范围0..{}!", "The bit {} is outside 0..{}!"}, bit, maximum);
}
inline std::string AlarmTextsDoNotFit(size_t texts, size_t coils) {
  return Format({"报警列表有{}条, 新的起始线圈之后只有{}个线圈!",
                 "The alarm list has {} texts, but only {} coils follow the new start coil!"},
                texts, coils);
}
// A change of address that the owner's page would carry out only by also
// changing other settings (a read-only area clears "设定", a new area
// clamps the limits or forces the register count): refused, naming them,
// for the user to change on the page.
inline std::string AddressChangesOtherFields(const std::string& area, const std::vector<std::string>& captions) {
  std::string names;
  for (const std::string& caption : captions) names += (names.empty() ? "" : Text{"、", ", "}.str()) + caption;
  return Format({"改到类型{}会同时改变“{}”, 请在属性页中修改!",
                 "Moving to the area {} would also change “{}”; change it on the component's page!"},
                area, names);
}
// The caption a page shows for a stored field (its name in the project
// file); a field without one is named as the file names it.
inline std::string StoredFieldCaption(std::string_view key) {
  struct Caption {
    std::string_view key;
    Text caption;
  };
  static constexpr Caption kCaptions[] = {
      {"settable", {"设定", "Settable"}},          {"passwordProtected", {"加密", "Password"}},
      {"password", {"加密", "Password"}},          {"regCount", {"寄存器个数", "Registers"}},
      {"limitsOn", {"上下限", "Limits"}},           {"dataMode", {"数据类型", "Data type"}},
      {"inputHigh", {"输入上限", "Input max"}},     {"inputLow", {"输入下限", "Input min"}},
      {"engHigh", {"工程量上限", "Eng. max"}},      {"engLow", {"工程量下限", "Eng. min"}},
      {"signedFlag", {"有符号数", "Signed"}},       {"decimalMode", {"模式", "Mode"}},
      {"values", {"数值", "Values"}},               {"valueStrings", {"数值", "Values"}},
      {"fullScale", {"满额度值", "Full scale"}},    {"zeroScale", {"零额度值", "Zero scale"}},
      {"value", {"参数", "Value"}},                 {"valueFormat", {"格式", "Format"}},
      {"coilOp", {"线圈动作", "Coil action"}},      {"station", {"局号", "Station"}},
  };
  for (const Caption& c : kCaptions) {
    if (c.key == key) return c.caption.str();
  }
  return std::string(key);
}
inline std::string NotAnAddress(const std::string& text) {
  return Format({"无法识别地址“{}”!", "“{}” is not an address!"}, text);
}
inline std::string NotANumber(const std::string& text) {
  return Format({"“{}”不是数字!", "“{}” is not a number!"}, text);
}
inline constexpr Text kRangeReversed{"地址范围的起点大于终点!", "The range starts after it ends!"};

// The table: one refusal per line of the file.
inline std::string OnLine(size_t line, const std::string& reason) {
  return Format({"第{}行: {}", "Line {}: {}"}, line, reason);
}
// The table's columns, in the order they are written.
inline constexpr Text kTableColumns[] = {{"画面", "Screen"}, {"部件", "Component"}, {"种类", "Kind"},
                                         {"字段", "Field"},  {"行", "Row"},         {"文字", "Text"},
                                         {"类型", "Area"},   {"地址", "Address"},   {"子地址", "Sub-address"},
                                         {"偏移", "Bit"}};
inline constexpr Text kKindScreen{"画面", "Screen"};
inline constexpr Text kTableHeaderWrong{"第一行不是文字和地址表的表头!",
                                        "The first line is not the header of a text and address table!"};
inline std::string TableColumnMissing(const std::string& column) {
  return Format({"表头缺少“{}”列!", "The header has no column “{}”!"}, column);
}
inline constexpr Text kTableQuoteOpen{"引号没有结束!", "A quoted field is not closed!"};
// A quote inside a quoted field must be written twice ("").
inline std::string TableQuoteNotDoubled(size_t column) {
  return Format({"第{}个字符: 引号内的引号应写成两个(\"\")!",
                 "Column {}: a quote inside a quoted field must be doubled (\"\")!"},
                column);
}
inline constexpr Text kTableKeyUnknown{"工程中没有此位置!", "Nothing in the project has this key!"};
inline constexpr Text kTableKeyRepeated{"此位置在表中重复出现!", "This key appears more than once in the table!"};
inline constexpr Text kTableFieldUnknown{"无法识别的字段!", "Unknown field!"};
inline constexpr Text kTableNotUtf8{"文字不是UTF-8编码!", "The text is not UTF-8!"};

}  // namespace pv570::msg
