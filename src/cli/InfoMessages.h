// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pv570 info: the labels of its summaries of a project and of an image, and
// the words of their values.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// The labels of info's summaries. Each Text holds the Chinese wording followed by the English one.
inline constexpr Text kInfoProtocol{"协议", "protocol"};
inline constexpr Text kInfoFileVersion{"文件版本", "file version"};
inline constexpr Text kInfoLink{"通讯", "link"};
inline constexpr Text kInfoPanel{"面板", "panel"};
inline constexpr Text kInfoControl{"控制", "control"};
inline constexpr Text kInfoScreens{"画面", "screens"};
inline constexpr Text kInfoComponents{"部件", "components"};
inline constexpr Text kInfoAlarmTexts{"报警文本", "alarm texts"};
inline constexpr Text kInfoMark{"标志", "mark"};
inline constexpr Text kInfoPassword{"口令", "password"};
inline constexpr Text kInfoAlarmList{"报警列表", "alarm list"};
inline constexpr Text kInfoAddresses{"地址", "addresses"};
inline constexpr Text kInfoHeader{"文件头", "header"};
inline constexpr Text kInfoRegions{"区域", "regions"};
inline constexpr Text kInfoProblems{"问题", "problems"};
inline constexpr Text kInfoBaud{"波特率", "baud"};
inline constexpr Text kInfoBaudCode{"波特率代码", "baud code"};
inline constexpr Text kInfoDataBits{"数据位", "data bits"};
inline constexpr Text kInfoStopBits{"停止位", "stop bits"};
inline constexpr Text kInfoParity{"校验", "parity"};
inline constexpr Text kInfoStation{"局号", "station"};
inline constexpr Text kInfoPlcStation{"PLC局号", "PLC station"};
inline constexpr Text kInfoLinkType{"连接方式", "link type"};
inline constexpr Text kInfoTimeout{"超时", "timeout"};
inline constexpr Text kInfoInitialScreen{"初始画面", "initial screen"};
inline constexpr Text kInfoInitial{"初始", "initial"};
inline constexpr Text kInfoSaverScreen{"屏保画面", "saver screen"};
inline constexpr Text kInfoSaverDelay{"屏保延时", "saver delay"};
inline constexpr Text kInfoDelay{"延时", "delay"};
inline constexpr Text kInfoAction{"动作", "action"};
inline constexpr Text kInfoRegister{"寄存器", "register"};
inline constexpr Text kInfoArea{"区域", "area"};
inline constexpr Text kInfoType{"类型", "type"};
inline constexpr Text kInfoStatusBits{"状态位", "status bits"};
inline constexpr Text kInfoStride{"步长", "stride"};
inline constexpr Text kInfoCurrentIndex{"当前序号", "current index"};
inline constexpr Text kInfoUp{"上翻", "up"};
inline constexpr Text kInfoDown{"下翻", "down"};
inline constexpr Text kInfoDirectory{"目录", "directory"};
inline constexpr Text kInfoDriverVersion{"驱动版本", "driver version"};
inline constexpr Text kInfoScreenTable{"画面表", "screen table"};
inline constexpr Text kInfoData{"数据", "data"};
inline constexpr Text kInfoAsciiGlyphs{"ASCII字模", "ASCII glyphs"};
// A value word shown in the password field.
inline constexpr Text kInfoPasswordSet{"已设", "set"};
inline constexpr Text kInfoNone{"无", "none"};
inline constexpr Text kInfoYes{"是", "yes"};
inline constexpr Text kInfoNo{"否", "no"};
inline constexpr Text kInfoUnknown{"未知", "unknown"};
// Words for the values of the mark field: compiled, and download complete.
inline constexpr Text kInfoMarkCompiled{"已编译", "compiled"};
inline constexpr Text kInfoMarkComplete{"下载完成", "download complete"};
// The value word for a field that is asked for by keys or registers.
inline constexpr Text kInfoAskedByKeys{"由按键或寄存器询问", "asked by keys or registers"};
// Each pattern has one placeholder: 5 gives "5分钟" or "5 min", and 1200 bytes gives "1200字节" or
// "1200 bytes".
inline std::string InfoMinutes(int minutes) { return Format({"{}分钟", "{} min"}, minutes); }
inline std::string InfoBytes(size_t bytes) { return Format({"{}字节", "{} bytes"}, bytes); }
// "N个部件" with the kinds in parentheses after it.
inline std::string InfoCount(size_t count, const std::string& what) { return Format({"{}个{}", "{} {}"}, count, what); }
// `percent` as "12.3".
inline std::string InfoImageSize(size_t bytes, const std::string& percent, size_t capacity) {
  // Numbered placeholders let the two languages order the arguments differently. For (1200,
  // "12.3", 9750), Chinese gives "1200字节(占9750的12.3%)" and English gives "1200 bytes (12.3% of
  // 9750)". The percent arrives already formatted as a string.
  return Format({"{0}字节(占{1}的{2}%)", "{0} bytes ({2}% of {1})"}, bytes, capacity, percent);
}
// Both patterns keep kind then address: ("register", "D100") gives "register at D100".
inline std::string InfoRecordAt(const std::string& kind, const std::string& address) {
  return Format({"{} 位于{}", "{} at {}"}, kind, address);
}
// The count of problems beyond those listed, as in "and 3 more".
inline std::string InfoMoreProblems(size_t count) { return Format({"另有{}个", "and {} more"}, count); }

}  // namespace pv570::msg
