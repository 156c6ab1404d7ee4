// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project document (pv570 doc, "导出PDF..."): its headings and labels.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// Each Text, and each pattern given to Format, pairs a Chinese wording with an English one, in
// that order. The document takes the one of the current language through str() or get().
inline constexpr Text kDocTitle{"PV570工程文档", "PV570 project documentation"};
inline constexpr Text kDocProjectFile{"工程文件", "Project file"};
inline constexpr Text kDocGenerated{"生成日期", "Generated"};
inline constexpr Text kDocContent{"工程内容", "Content"};
inline constexpr Text kDocProtocol{"协议", "Protocol"};
// The name comes first and the code follows in brackets, so code 2 gives "<name> (protocol 2)".
// ProtocolText in DocumentContent.cpp looks the name up in the current language.
inline std::string DocProtocolValue(int code, const std::string& name) {
  return Format({"{} (协议{})", "{} (protocol {})"}, name, code);
}
// The counts are printed as given, with no singular form: 1 screen reads "1 screens, 0 components,
// 0 alarm texts".
inline std::string DocProjectCounts(size_t screens, size_t components, size_t alarms) {
  return Format({"{}个画面, {}个部件, {}条报警", "{} screens, {} components, {} alarm texts"}, screens, components,
                alarms);
}
inline constexpr Text kDocLinkSettings{"通信设置", "Link settings"};
inline constexpr Text kDocPlcStation{"PLC局号", "PLC station"};
inline constexpr Text kDocBaud{"波特率", "Baud rate"};
inline constexpr Text kDocDataBits{"数据位", "Data bits"};
inline constexpr Text kDocStopBits{"停止位", "Stop bits"};
inline constexpr Text kDocParity{"校验", "Parity"};
// ParityText maps a settings index to these: 0 to none, 1 to odd and 2 to even. Any other index
// becomes DocUnknownChoice.
inline constexpr Text kDocParityNone{"无校验", "none"};
inline constexpr Text kDocParityOdd{"奇校验", "odd"};
inline constexpr Text kDocParityEven{"偶校验", "even"};
inline constexpr Text kDocLinkType{"通信方式", "Link type"};
inline constexpr Text kDocTimeout{"超时", "Timeout"};
// A settings index that names no entry of its list (a damaged file).
inline std::string DocUnknownChoice(int index) { return Format({"未知(序号{})", "unknown (index {})"}, index); }
inline constexpr Text kDocPanelSettings{"面板设置", "Panel settings"};
inline constexpr Text kDocInitialScreen{"初始画面", "Initial screen"};
inline constexpr Text kDocSaver{"屏幕保护", "Screen saver"};
// Chosen when the saver's delay table gives 0 minutes. The action and the screen are then left
// out.
inline constexpr Text kDocSaverNever{"从不", "never"};
inline std::string DocSaverAfter(int minutes) { return Format({"{}分钟后", "after {} min"}, minutes); }
inline constexpr Text kDocSaverBacklightOff{"关闭背景光", "backlight off"};
// Appended after DocSaverAfter and a comma when the saver's action is not 0, for example "after 5
// min, show screen 3".
inline std::string DocSaverShowScreen(int screen) { return Format({"显示画面{}", "show screen {}"}, screen); }
inline constexpr Text kDocControlRegister{"控制寄存器", "Control register"};
// The control register's value when none of its three status flags is set.
inline constexpr Text kDocNotUsed{"未使用", "not used"};
inline constexpr Text kDocAutoChangeScreen{"自动变换显示画面", "PLC selects the screen"};
inline constexpr Text kDocReportScreen{"报告当前画面号", "panel reports the screen"};
inline constexpr Text kDocClockModule{"使用时钟模块", "clock module"};
// Starts the control register's value, ahead of its address and the flags it serves.
inline std::string DocStation(int station) { return Format({"局号{}", "station {}"}, station); }
inline constexpr Text kDocPassword{"口令", "Password"};
inline constexpr Text kDocPasswordSet{"已设置", "set"};
inline constexpr Text kDocPasswordNone{"未设置", "not set"};
inline constexpr Text kDocContents{"目录", "Contents"};
// Page number first, total second: DocPageOf(2, 5) gives "Page 2 of 5".
inline std::string DocPageOf(int page, int pages) { return Format({"第{}页 共{}页", "Page {} of {}"}, page, pages); }
// A screen's page.
inline std::string DocScreenHeading(int screen, const std::string& description) {
  // An empty description drops the colon: screen 4 gives "Screen 4", and with description "Main"
  // it gives "Screen 4: Main".
  if (description.empty()) return Format({"画面{}", "Screen {}"}, screen);
  return Format({"画面{}: {}", "Screen {}: {}"}, screen, description);
}
// Begins with a space so that it can be appended straight to a heading.
inline constexpr Text kDocContinued{" (续)", " (continued)"};
inline constexpr Text kDocDescription{"画面描述", "Description"};
inline constexpr Text kDocUpScreen{"上翻画面", "Page up to"};
inline constexpr Text kDocDownScreen{"下翻画面", "Page down to"};
// ScreenTarget and DescribeKey add this after a space, giving for example "7 (no such screen)".
inline constexpr Text kDocScreenMissing{"(没有此画面)", "(no such screen)"};
inline constexpr Text kDocNoComponents{"此画面没有部件。", "This screen has no components."};
inline constexpr Text kDocColumnNumber{"序号", "No."};
inline constexpr Text kDocColumnKind{"部件", "Component"};
inline constexpr Text kDocColumnStation{"局号", "Station"};
inline constexpr Text kDocColumnAddress{"PLC地址", "PLC address"};
inline constexpr Text kDocColumnAccess{"读写", "R/W"};
inline constexpr Text kDocColumnFunction{"功能", "Function"};
// What a component does.
inline constexpr Text kDocInverse{"反显", "inverse"};
inline constexpr Text kDocDoubleSize{"倍角", "double size"};
// The decimals are always named, so a register with no decimals reads "5 digits, 0 decimals".
inline std::string DocDigits(int digits, int decimals) {
  return Format({"{}位数字, {}位小数", "{} digits, {} decimals"}, digits, decimals);
}
inline constexpr Text kDocSigned{"有符号", "signed"};
inline constexpr Text kDocHexBcd{"HEX/BCD", "HEX/BCD"};
inline constexpr Text kDocSettable{"可设定", "settable"};
inline constexpr Text kDocPasswordProtected{"加密", "password protected"};
// The bounds arrive already formatted by Number, so signed or unsigned reading is decided by the
// caller.
inline std::string DocInputRange(const std::string& low, const std::string& high) {
  return Format({"输入范围{}..{}", "input {}..{}"}, low, high);
}
inline std::string DocEngineeringRange(const std::string& low, const std::string& high) {
  return Format({"工程数据{}..{}", "engineering {}..{}"}, low, high);
}
inline std::string DocRegisterCount(int count) { return Format({"{}个寄存器", "{} registers"}, count); }
inline constexpr Text kDocRoundLamp{"圆形", "round"};
inline constexpr Text kDocSquareLamp{"方形", "square"};
inline constexpr Text kDocPositiveLogic{"正逻辑", "lit when the bit is 1"};
inline constexpr Text kDocNegativeLogic{"负逻辑", "lit when the bit is 0"};
// The bit arrives as hex text from Hex(), so offset 10 reads "bit A".
inline std::string DocBit(const std::string& bit) { return Format({"偏移{}", "bit {}"}, bit); }
// The key cap comes from KeyCap, for example "key 'ENT'". Chinese uses curly quotes and English
// uses straight ones.
inline std::string DocKey(const std::string& key) { return Format({"‘{}’键", "key '{}'"}, key); }
inline constexpr Text kDocCoilOn{"置位线圈(ON)", "sets the coil ON"};
inline constexpr Text kDocCoilOff{"复位线圈(OFF)", "sets the coil OFF"};
inline constexpr Text kDocCoilToggle{"线圈取反", "toggles the coil"};
inline constexpr Text kDocCoilMomentary{"点动(按下时ON)", "coil ON while pressed"};
inline std::string DocJumpToScreen(int screen) { return Format({"跳转至画面{}", "goes to screen {}"}, screen); }
inline constexpr Text kDocJumpToAlarms{"跳转至报警列表", "goes to the alarm list"};
inline constexpr Text kDocJumpToClock{"跳转至时间/日期画面", "goes to the time/date screen"};
// The value arrives formatted; hex values carry a trailing "H", as in "writes 64H".
inline std::string DocWriteValue(const std::string& value) { return Format({"写入数值{}", "writes {}"}, value); }
inline constexpr Text kDocHand{"手形", "hand"};
inline constexpr Text kDocHidden{"隐形", "hidden"};
// Width first, then height.
inline std::string DocDots(int width, int height) { return Format({"{} x {}点", "{} x {} dots"}, width, height); }
inline std::string DocScale(const std::string& zero, const std::string& full) {
  // The value at which the graph is empty and the value at which it is full, both already
  // formatted.
  return Format({"零额度{}, 满额度{}", "empty at {}, full at {}"}, zero, full);
}
inline constexpr Text kDocGrowsUp{"向上增长", "grows upwards"};
inline constexpr Text kDocGrowsDown{"向下增长", "grows downwards"};
inline constexpr Text kDocGrowsLeft{"向左增长", "grows to the left"};
inline constexpr Text kDocGrowsRight{"向右增长", "grows to the right"};
// Sample count first, then the interval in seconds.
inline std::string DocSamples(int points, int seconds) {
  return Format({"{}个采样, 间隔{}秒", "{} samples, every {} s"}, points, seconds);
}
inline std::string DocDynamicRow(const std::string& value, const std::string& text) {
  // Built without Format, so the text is the same in both languages. Value 1 with text Run gives
  // "1 → “Run”".
  return value + " → “" + text + "”";
}
// The alarm list and the address list.
inline constexpr Text kDocAlarmList{"报警列表", "Alarm list"};
// The coil is the label of the alarm form's first row.
inline std::string DocAlarmStart(int station, const std::string& coil) {
  return Format({"局号{}, 起始线圈{}", "station {}, first coil {}"}, station, coil);
}
inline constexpr Text kDocColumnCoil{"线圈", "Coil"};
inline constexpr Text kDocColumnAlarmText{"报警内容", "Alarm text"};
inline constexpr Text kDocNoAlarms{"报警列表中没有内容。", "The alarm list holds no text."};
inline constexpr Text kDocAddressList{"地址表", "Address list"};
inline constexpr Text kDocNoAddresses{"工程不读写任何PLC地址。", "The project reads and writes no PLC address."};
// Writing the document.
inline constexpr Text kDocRenderFailed{"无法生成PDF文档!", "Could not draw the PDF document!"};

}  // namespace pv570::msg
