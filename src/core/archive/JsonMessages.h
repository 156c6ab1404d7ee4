// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The JSON form of a project: what is wrong where. `field` is the path of
// the value at fault ("screens[2].components[0].x").

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline std::string JsonSyntaxError(size_t line, size_t column) {
  return Format({"JSON第{}行第{}列有语法错误!", "JSON syntax error at line {}, column {}!"}, line, column);
}
// A number beyond what a double holds ("1e400"), at its first character.
inline std::string JsonNumberTooLarge(size_t line, size_t column) {
  return Format({"JSON第{}行第{}列的数太大!", "JSON number too large at line {}, column {}!"}, line, column);
}
inline constexpr Text kJsonNotProject{"不是JSON形式的PV570工程: \"format\"应为\"pv570-project\"!",
                                      "Not a PV570 project in JSON form: \"format\" must be \"pv570-project\"!"};
inline std::string JsonVersionUnsupported(int supported) {
  return Format(
      {"不支持此JSON工程版本: \"version\"应为{}!", "Unsupported JSON project version: \"version\" must be {}!"},
      supported);
}
inline std::string JsonFieldMissing(const std::string& field) {
  return Format({"缺少字段{}!", "Field {} is missing!"}, field);
}
inline std::string JsonFieldUnknown(const std::string& field) {
  return Format({"未知字段{}!", "Unknown field {}!"}, field);
}
// What a field must hold, for JsonFieldWrongType.
// The name of the whole document, where a path would be empty.
inline constexpr Text kJsonTopLevel{"(顶层)", "(top level)"};
inline constexpr Text kJsonInteger{"整数", "an integer"};
inline constexpr Text kJsonText{"文字", "a text"};
inline constexpr Text kJsonList{"列表", "a list"};
inline constexpr Text kJsonObject{"对象", "an object"};
inline constexpr Text kJsonHex{"偶数个十六进制数字", "an even number of hexadecimal digits"};
inline std::string JsonFieldWrongType(const std::string& field, const char* expected) {
  return Format({"字段{}应为{}!", "Field {} must be {}!"}, field, expected);
}
inline std::string JsonFieldOutOfRange(const std::string& field, const std::string& value, long long min,
                                       long long max) {
  return Format({"字段{0}的值{1}超出范围({2}..{3})!", "The value {1} of field {0} is out of range ({2}..{3})!"}, field,
                value, min, max);
}
inline std::string JsonCharacterNotGbk(const std::string& field, const std::string& character) {
  return Format({"字段{0}中的字符“{1}”没有GBK编码!", "The character “{1}” in field {0} has no GBK code!"}, field,
                character);
}
inline std::string JsonScreenNumberRepeated(const std::string& field, int number) {
  return Format({"字段{}: {}号画面重复!", "Field {}: screen {} appears twice!"}, field, number);
}
inline std::string JsonUnknownClass(const std::string& field, const std::string& className) {
  return Format({"字段{}: 未知部件类型“{}”!", "Field {}: unknown component class “{}”!"}, field, className);
}
// A picture: its rows are strings of '#' (lit) and '.' (unlit), all of one length.
inline std::string JsonPictureRowsInvalid(const std::string& field) {
  return Format({"字段{}应为等长、非空、只含'#'和'.'的字符串列表!",
                 "Field {} must be a non-empty list of strings of one length holding only '#' and '.'!"},
                field);
}
inline std::string JsonPictureTooLarge(const std::string& field) {
  return Format({"字段{}: 位图尺寸太大!!!(最大象素范围：192 X 64)",
                 "Field {}: the bitmap is too large!!! (at most 192 x 64 pixels)"},
                field);
}
// A field that disagrees with the picture its rows draw.
inline std::string JsonPictureMismatch(const std::string& field) {
  return Format({"字段{}与图片的行不符!", "Field {} does not match the picture's rows!"}, field);
}
inline std::string JsonPictureHeaderInvalid(const std::string& field, const std::string& problem) {
  return Format({"字段{}: 图片头无效({})!", "Field {}: invalid picture header ({})!"}, field, problem);
}

}  // namespace pv570::msg
