// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data files the programs only read: the driver list and driver files,
// the font files and link.conf.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kDriverListError{"文件NorvaleP1.dat出错!!!", "Error in file NorvaleP1.dat!!!"};
inline constexpr Text kProtocolNumberError{"协议号错误!!!", "Wrong protocol number!!!"};
inline constexpr Text kProtocolMissing{"此协议不存在!", "This protocol does not exist!"};
inline constexpr Text kHardwareUnsupported{"该硬件版本不支持此协议!",
                                           "This hardware version does not support this protocol!"};
inline std::string DriverFileTooShort(const std::string& path) {
  return Format({"文件{}已损坏: 长度不足!", "File {} is damaged: it is too short!"}, path);
}
// A driver file whose length is a whole number of entries, but not the
// number its first byte gives.
inline std::string DriverCountMismatch(const std::string& path, size_t declared, size_t held) {
  return Format({"文件{}已损坏: 首字节记录{}个驱动, 文件中有{}个!",
                 "File {} is damaged: its first byte gives {} drivers, the file holds {}!"},
                path, declared, held);
}
inline std::string DriverTooLong(const std::string& path, int entryNumber) {  // counted from 1
  return Format({"文件{}已损坏: 第{}项驱动长度超出!", "File {} is damaged: driver {} is too long!"}, path, entryNumber);
}
// A font file whose length is not that of its glyph table.
inline std::string FontFileWrongSize(const std::string& path, size_t actual, size_t expected) {
  return Format({"文件{}已损坏: 长度为{}字节, 应为{}字节!", "File {} is damaged: it has {} bytes instead of {}!"}, path,
                actual, expected);
}
// Bytes (q, w) outside the GB2312 rows and cells 0xA1..0xFE: the font has no glyph for them.
inline std::string NoChineseGlyph(unsigned char q, unsigned char w) {
  constexpr const char* hex = "0123456789ABCDEF";
  const std::string code = std::string("0x") + hex[q >> 4] + hex[q & 15] + hex[w >> 4] + hex[w & 15];
  return Format({"字库中没有字符{}的字形!", "The font has no glyph for character {}!"}, code);
}
inline std::string LinkConfigError(const std::string& path, int line, const std::string& text) {
  return Format({"文件{}第{}行有误: {}", "Error in file {}, line {}: {}"}, path, line, text);
}

}  // namespace pv570::msg
