#pragma once
// Every message the user can see, in the system's own words (UTF-8). The
// editor shows them in message boxes; the command line prints them on
// standard error. Functions build the messages that name a file or number.

#include <string>

#include "core/text/Language.h"

namespace pv570::msg {

// Project files.
inline constexpr const char* kFileFormatCaption = "文件格式错误";
inline constexpr const char* kNotProjectFile = "请确认是否为kdp文件!";
inline constexpr const char* kVersionMismatch = "软件版本不匹配!";
inline std::string OpenFileError(const std::string& path) { return "打开文件" + path + "时出错!"; }
inline constexpr const char* kDeleteComponentListError = "删除部键链表错误";
inline constexpr const char* kDeleteScreenListError = "删除画面链表错误!!!";
inline std::string WriteFileError(const std::string& path) { return "写入文件" + path + "时出错!"; }
// A message followed by the operating system's reason, for errors of files on disk.
inline std::string WithReason(const std::string& message, const std::string& reason) {
  return message + " (" + reason + ")";
}
inline std::string CreateFolderError(const std::string& path) { return "创建文件夹" + path + "时出错!"; }
inline constexpr const char* kNoHomeFolder = "找不到用户的主文件夹!";

// The JSON form of a project. `field` is the path of the value at fault
// ("screens[2].components[0].x").
inline std::string JsonSyntaxError(size_t line, size_t column) {
  return "JSON第" + std::to_string(line) + "行第" + std::to_string(column) + "列有语法错误!";
}
inline constexpr const char* kJsonNotProject = "不是JSON形式的PV570工程: \"format\"应为\"pv570-project\"!";
inline std::string JsonVersionUnsupported(int supported) {
  return "不支持此JSON工程版本: \"version\"应为" + std::to_string(supported) + "!";
}
inline std::string JsonFieldMissing(const std::string& field) { return "缺少字段" + field + "!"; }
inline std::string JsonFieldUnknown(const std::string& field) { return "未知字段" + field + "!"; }
// What a field must hold, for JsonFieldWrongType.
// The name of the whole document, where a path would be empty.
inline constexpr const char* kJsonTopLevel = "(顶层)";
inline constexpr const char* kJsonInteger = "整数";
inline constexpr const char* kJsonText = "文字";
inline constexpr const char* kJsonList = "列表";
inline constexpr const char* kJsonObject = "对象";
inline constexpr const char* kJsonHex = "偶数个十六进制数字";
inline std::string JsonFieldWrongType(const std::string& field, const char* expected) {
  return "字段" + field + "应为" + expected + "!";
}
inline std::string JsonFieldOutOfRange(const std::string& field, const std::string& value, long long min,
                                       long long max) {
  return "字段" + field + "的值" + value + "超出范围(" + std::to_string(min) + ".." + std::to_string(max) + ")!";
}
inline std::string JsonCharacterNotGbk(const std::string& field, const std::string& character) {
  return "字段" + field + "中的字符“" + character + "”没有GBK编码!";
}
inline std::string JsonScreenNumberRepeated(const std::string& field, int number) {
  return "字段" + field + ": " + std::to_string(number) + "号画面重复!";
}
inline std::string JsonUnknownClass(const std::string& field, const std::string& className) {
  return "字段" + field + ": 未知部件类型“" + className + "”!";
}
// A picture: its rows are strings of '#' (lit) and '.' (unlit), all of one length.
inline std::string JsonPictureRowsInvalid(const std::string& field) {
  return "字段" + field + "应为等长、非空、只含'#'和'.'的字符串列表!";
}
inline std::string JsonPictureTooLarge(const std::string& field) {
  return "字段" + field + ": 位图尺寸太大!!!(最大象素范围：192 X 64)";
}
// A field that disagrees with the picture its rows draw.
inline std::string JsonPictureMismatch(const std::string& field) { return "字段" + field + "与图片的行不符!"; }
inline std::string JsonPictureHeaderInvalid(const std::string& field, const std::string& problem) {
  return "字段" + field + ": 图片头无效(" + problem + ")!";
}

// Driver list and protocol.
inline constexpr const char* kDriverListError = "文件NorvaleP1.dat出错!!!";
inline constexpr const char* kProtocolNumberError = "协议号错误!!!";
inline constexpr const char* kProtocolMissing = "此协议不存在!";
inline constexpr const char* kHardwareUnsupported = "该硬件版本不支持此协议!";
inline std::string FileMissing(const std::string& path) { return "文件" + path + "不存在!"; }
inline std::string CheckFileExists(const std::string& path) { return "请确认文件" + path + "是否存在!"; }
inline std::string DriverFileTooShort(const std::string& path) { return "文件" + path + "已损坏: 长度不足!"; }
// A driver file whose length is a whole number of entries, but not the
// number its first byte gives.
inline std::string DriverCountMismatch(const std::string& path, size_t declared, size_t held) {
  return "文件" + path + "已损坏: 首字节记录" + std::to_string(declared) + "个驱动, 文件中有" + std::to_string(held) +
         "个!";
}
inline std::string DriverTooLong(const std::string& path, int entryNumber) {  // counted from 1
  return "文件" + path + "已损坏: 第" + std::to_string(entryNumber) + "项驱动长度超出!";
}

// Components.
inline constexpr const char* kRegisterError = "寄存器出现错误";
inline constexpr const char* kSortError = "排序出错";
inline constexpr const char* kBitmapOpenError = "打开位图出错!!!";
inline constexpr const char* kBitmapTooLarge = "位图尺寸太大!!!(最大象素范围：192 X 64)";
// A bitmap file that ends before the pixel data its header promises.
inline std::string BitmapTruncated(size_t expected, size_t actual) {
  return "位图文件不完整: 应有" + std::to_string(expected) + "字节, 只有" + std::to_string(actual) + "字节!";
}
// pv570 info --image on a file that is no download image.
inline std::string NotAnImage(const std::string& path, const std::string& reason) {
  return "文件" + path + "不是画面数据: " + reason;
}
inline std::string ImageShorterThanHeader(size_t bytes) {
  return "只有" + std::to_string(bytes) + "字节, 不足48字节的文件头";
}
inline std::string ImageTooLong(size_t bytes) {
  return "共" + std::to_string(bytes) + "字节, 画面数据最多32767字节";
}
inline constexpr const char* kImageMarkMissing = "首两字节既不是ff ff(已编译)也不是5a a5(已下载)";
inline constexpr const char* kImageDataAddressWrong = "第6、7字节的数据起始地址不是0x8030";
// A character outside ASCII and GB2312: the panel's fonts have no glyph for
// it. `character` is its UTF-8 form, `gbkHex` its bytes ("0x8140").
inline std::string CharacterNotOnPanel(const std::string& character, const std::string& gbkHex) {
  return "面板无法显示字符“" + character + "”(" + gbkHex + ")!";
}
// Records give a text's length in one byte: a longer text cannot be sent.
inline std::string TextTooLong(const std::string& textStart, size_t bytes, size_t limit) {
  return "文字“" + textStart + "”共" + std::to_string(bytes) + "字节, 超过上限" + std::to_string(limit) + "字节!";
}
// A text typed into a page field longer than the field holds (a Chinese
// character counts 2 bytes): the keystroke is refused.
inline std::string TextFieldFull(size_t limit) {
  return "文字最多" + std::to_string(limit) + "字节(一个汉字占2字节)!";
}
// A function key whose key number (from a damaged project) names no key.
inline std::string KeyNumberInvalid(int number) { return "功能键的键号" + std::to_string(number) + "不存在!"; }
// A dynamic text (from a hand-made file) with more rows in use than the panel takes.
inline std::string DynamicTextTooManyRows(size_t rows, size_t limit) {
  return "动态文字共有" + std::to_string(rows) + "行, 超过上限" + std::to_string(limit) + "行!";
}

// Screens.
inline std::string ScreenTitle(int number) { return std::to_string(number) + "号画面"; }
inline std::string ScreenExists(int number) { return std::to_string(number) + "号画面已存在"; }
inline std::string ScreenExistsReplace(int number) { return std::to_string(number) + "号画面已经存在，要替换吗?"; }
inline std::string ConfirmDeleteScreen(int number) { return "确实要删除" + std::to_string(number) + "号画面吗?"; }
inline constexpr const char* kCopySameScreen = "复制画面号和当前画面号相同!!!";

// Download.
inline constexpr const char* kDownloadCaption = "下载画面数据";
inline constexpr const char* kImageTooLarge = "画面数据容量超过上限！";
// A recovery copy left by an editor that ended without saving.
inline std::string RecoveryQuestion(const std::string& name) {
  return "工程" + name + "上次未保存就意外关闭了。\n要恢复未保存的修改吗?(否: 丢弃这些修改)";
}
// The image gauge of the editor's status bar.
inline constexpr const char* kGaugeTooLarge = "画面数据超过上限!";
inline constexpr const char* kGaugeRefused = "画面数据无法编译";
inline std::string GaugeText(size_t image, size_t capacity, size_t driver) {
  return "画面 " + std::to_string(image) + "/" + std::to_string(capacity) + " 字节 (" +
         std::to_string(image * 100 / capacity) + "%)  驱动 " + std::to_string(driver) + " 字节";
}
inline std::string GaugeDetail(size_t image, size_t capacity, size_t driver) {
  const size_t tenths = image * 1000 / capacity;
  return "画面数据共" + std::to_string(image) + "字节, 占面板容量" + std::to_string(capacity) + "字节的" +
         std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%; 驱动程序" + std::to_string(driver) +
         "字节";
}
inline constexpr const char* kLimitWarning = "寄存器原始数据上下限输入有误，取消下载吗?";
// The command line's side of that question.
inline constexpr const char* kRepairsHeading = "以下数值按修正后的值写入画面数据(工程文件不变):";
inline constexpr const char* kLimitAnswerHint = "[Y/n] (Y: 取消下载, n: 按修正后的值下载) ";
inline constexpr const char* kLimitSendingRepaired = "--yes: 按修正后的值下载";
inline constexpr const char* kLimitNotSent = "未下载; 加--yes则按修正后的值下载";
// A font file whose length is not that of its glyph table.
inline std::string FontFileWrongSize(const std::string& path, size_t actual, size_t expected) {
  return "文件" + path + "已损坏: 长度为" + std::to_string(actual) + "字节, 应为" + std::to_string(expected) + "字节!";
}
// Bytes (q, w) outside the GB2312 rows and cells 0xA1..0xFE: the font has no glyph for them.
inline std::string NoChineseGlyph(unsigned char q, unsigned char w) {
  constexpr const char* hex = "0123456789ABCDEF";
  return std::string("字库中没有字符0x") + hex[q >> 4] + hex[q & 15] + hex[w >> 4] + hex[w & 15] + "的字形!";
}

// The alarm list header counts its texts in one byte.
inline std::string AlarmTextsOverLimit(size_t texts) {
  return "共有" + std::to_string(texts) + "条报警内容, 超过上限255条!";
}
inline std::string AlarmListTooLong(size_t texts) { return "报警列表" + AlarmTextsOverLimit(texts); }
// The labels of the component kinds, as the 部件 menu names them (kind 1..8).
inline const char* ComponentKindLabel(int kind) {
  constexpr const char* labels[] = {"部件", "文本", "寄存器", "指示灯", "功能键", "图片", "棒状图", "趋势图", "动态文本"};
  return labels[kind >= 1 && kind <= 8 ? kind : 0];
}
// Where a compile stopped: a component (position counted from 1 in the
// screen's list) or the alarm list, in front of the reason.
inline std::string ComponentPlace(int screen, size_t position, int kind) {
  return ScreenTitle(screen) + "第" + std::to_string(position) + "个" + ComponentKindLabel(kind);
}
inline std::string InComponent(int screen, size_t position, int kind, const std::string& reason) {
  return ComponentPlace(screen, position, kind) + ": " + reason;
}
inline std::string InAlarmList(const std::string& reason) { return "报警列表: " + reason; }
// The screen table counts a screen's components in one byte.
inline std::string ComponentsOverLimit(size_t count) {
  return "共有" + std::to_string(count) + "个部件, 超过上限255个!";
}
inline std::string TooManyComponents(int screen, size_t count) { return ScreenTitle(screen) + ComponentsOverLimit(count); }
// A damaged project: the kind code read from the file is not the class's.
inline std::string KindCodeMismatch(int kind) { return "部件类型码" + std::to_string(kind) + "与部件不符, 工程文件已损坏!"; }
inline std::string PasswordOutOfRange(int password) {
  return "口令" + std::to_string(password) + "超出范围(0..9999)!";
}
inline std::string SaverTimeOutOfRange(int index) {
  return "屏幕保护时间序号" + std::to_string(index) + "超出范围(0..10)!";
}
// A settings index past the end of the list it picks from (baud rates,
// data bits, ...): the panel would read another choice, or none.
inline std::string SettingIndexOutOfRange(const std::string& field, int index, size_t listSize) {
  return "工程设置" + field + "的序号" + std::to_string(index) + "超出列表范围" +
         (listSize == 0 ? std::string("(列表为空)") : "(0.." + std::to_string(listSize - 1) + ")") + "!";
}
// A component whose position lies off the panel's 192 x 64 dots: its record
// holds each coordinate in one byte.
inline std::string PositionOffPanel(long long x, long long y) {
  return "位置(" + std::to_string(x) + ", " + std::to_string(y) + ")超出显示屏范围(0..191, 0..63)!";
}
// A value the download sends other than the project holds it (limits and
// scales entered the wrong way round, start-up and saver screens that name
// no screen).
inline std::string ValueRepaired(const std::string& field, long long oldValue, long long newValue) {
  return field + "由" + std::to_string(oldValue) + "改为" + std::to_string(newValue);
}
inline std::string SettingRepaired(const std::string& field, long long oldValue, long long newValue) {
  return "工程设置: " + ValueRepaired(field, oldValue, newValue);
}
// The records did not add up to the addresses given to them: nothing is sent.
inline constexpr const char* kImageAddressMismatch = "画面数据地址计算出错, 未生成画面数据!";

// The project check: what a download would refuse (errors) and what it
// would send repaired or the panel would show wrongly (warnings).
inline constexpr const char* kSeverityError = "错误";
inline constexpr const char* kSeverityWarning = "警告";
// `text` counted from 1.
inline std::string AlarmTextPlace(size_t text) { return "报警列表第" + std::to_string(text) + "条"; }
inline constexpr const char* kInSettings = "工程设置";
inline constexpr const char* kOutsideCanvas = "部件超出显示屏, 面板上显示不全!";
// A text the records can carry but the panel cannot show whole.
inline std::string TextOverPanelLimit(const std::string& textStart, size_t bytes, size_t limit) {
  return "文字“" + textStart + "”共" + std::to_string(bytes) + "字节, 超过上限" + std::to_string(limit) +
         "字节, 面板上显示不全!";
}
inline std::string KeyJumpNoScreen(int screen) { return "跳转至" + ScreenTitle(screen) + ", 该画面不存在!"; }
inline std::string UpScreenMissing(int screen) { return "上翻画面" + std::to_string(screen) + "不存在!"; }
inline std::string DownScreenMissing(int screen) { return "下翻画面" + std::to_string(screen) + "不存在!"; }
// The size of the image a download would send.
inline std::string ImageBytes(size_t bytes) {
  return "画面数据共" + std::to_string(bytes) + "字节(上限32767字节)";
}
inline std::string CheckSummary(size_t errors, size_t warnings) {
  return std::to_string(errors) + "个错误, " + std::to_string(warnings) + "个警告";
}
inline constexpr const char* kCheckClean = "未发现问题";

// The address list: every PLC address the project reads or writes.
inline constexpr const char* kColumnScreen = "画面";
inline constexpr const char* kColumnComponent = "部件";
inline constexpr const char* kColumnPosition = "位置";
inline constexpr const char* kColumnStation = "局号";
inline constexpr const char* kColumnArea = "类型";
inline constexpr const char* kColumnAddress = "地址";
inline constexpr const char* kColumnSubAddress = "子地址";
inline constexpr const char* kColumnBit = "偏移";
inline constexpr const char* kColumnCount = "个数";
inline constexpr const char* kColumnParameter = "子类型";
inline constexpr const char* kColumnAccess = "读写";
inline constexpr const char* kColumnSeverity = "级别";
inline constexpr const char* kColumnProblem = "问题";
inline constexpr const char* kAccessRead = "读";
inline constexpr const char* kAccessWrite = "写";
inline constexpr const char* kAccessReadWrite = "读写";
inline constexpr const char* kAlarmListOwner = "报警列表";
inline constexpr const char* kControlRegisterOwner = "控制寄存器";

// Serial download link.
inline constexpr const char* kDownloading = "正在下载画面数据......";
inline constexpr const char* kCancelButton = "取   消";
inline constexpr const char* kConfirmCancelDownload = "确实要取消下载吗?";
inline constexpr const char* kLinkTimeout = "延时越界";
inline constexpr const char* kLinkRetryLimit = "重发次数越界";
// The panel refused one frame more than 8 times (the old tool showed an empty box).
inline constexpr const char* kLinkTooManyRefusals = "拒收次数越界";
inline constexpr const char* kWrongReply = "返回信息错误!";
inline constexpr const char* kHardwareDriverFailed = "打口文件失败!";
inline constexpr const char* kNoAnswer = "通讯无响应!!!";
inline constexpr const char* kNoAnswerCaption = "PV570 下位机无响应";
inline constexpr const char* kLinkFailed = "本次通信失败!!!";
// The command line while the panel is silent: on a terminal it waits until
// the panel answers or the user gives up; otherwise it gives up after a
// while, since nobody is there to do so.
// The panel runs another driver: it goes first, before the screen data.
inline std::string DriverGoesFirst(size_t bytes) { return "下位机需要协议驱动: 先发送驱动" + std::to_string(bytes) + "字节"; }
inline constexpr const char* kNoAnswerWaiting = "正在等待下位机应答, 按Ctrl-C放弃";
inline std::string NoAnswerGivingUpAfter(const std::string& seconds) {
  return "等待下位机应答, " + seconds + "秒后仍无应答则放弃";
}
inline std::string NoAnswerWithin(const std::string& seconds) { return "下位机" + seconds + "秒内无应答"; }
inline std::string WaitOutOfRange(const std::string& given) {
  return "等待时间" + given + "无效: 应为0到86400秒";
}
inline std::string DownloadDone(size_t imageBytes) {
  return "下载完成!画面数据共" + std::to_string(imageBytes) + "字节";
}
// The serial device is named as the system knows it (/dev/ttyUSB0).
inline std::string PortOpenError(const std::string& device) { return "无法打开通信口" + device + "!"; }
inline constexpr const char* kPortPermissionHint = "当前用户没有使用通信口的权限: 请把用户加入dialout组, 重新登录后再试";
inline constexpr const char* kPortBusyHint = "通信口正被其他程序使用";
// The editor's download when no serial port is present or chosen.
inline constexpr const char* kNoPortChosen = "未选择通信口: 请先用“选择通信口(C)...”选择下位机所接的通信口";
inline std::string PortIoError(const std::string& device) { return "通信口" + device + "读写出错!"; }
// The panel simulator's stand-in for a serial cable.
inline constexpr const char* kPseudoTerminalError = "无法创建虚拟通信口!";
inline std::string LinkConfigError(const std::string& path, int line, const std::string& text) {
  return "文件" + path + "第" + std::to_string(line) + "行有误: " + text;
}

// Old project import.
inline constexpr const char* kOldFileInvalid = "文件格式非法!";
inline constexpr const char* kImportDone = "旧工程导入成功!";
// The import never replaces a project without asking.
inline std::string FileExists(const std::string& path) { return "文件" + path + "已存在!"; }
inline std::string ImportTargetExists(const std::string& path) { return FileExists(path); }
inline constexpr const char* kImportCaption = "导入旧工程";
inline std::string ImportReplaceQuestion(const std::string& path) { return "文件" + path + "已存在, 要替换吗?"; }
// Where the converted project was written.
inline std::string ImportDoneAt(const std::string& path) { return std::string(kImportDone) + "\n" + path; }

// The command line. An output that is one of the inputs would destroy what
// was read; an existing project is replaced only when the user says so.
inline std::string OutputIsInput(const std::string& output, const std::string& input) {
  return "输出文件" + output + "就是输入文件" + input + ", 不能覆盖!";
}
inline std::string ReplaceNeedsForce(const std::string& path) { return FileExists(path) + " (加--force替换)"; }
inline constexpr const char* kStandardOutputError = "写入标准输出时出错!";
inline std::string UnknownCommand(const std::string& name, const std::string& commands) {
  return "未知命令" + name + "! 可用命令: " + commands;
}
inline std::string MissingCommand(const std::string& commands) { return "缺少命令! 可用命令: " + commands; }
inline std::string FolderNotWritable(const std::string& path) { return "文件夹" + path + "不可写!"; }

// Edit operations that name what the project does not hold: a fault of the
// front end, reported rather than applied to the wrong component or screen.
inline std::string EditTargetMissing() { return "编辑对象不存在"; }
inline std::string EditPositionError(size_t position, size_t count) {
  return "编辑位置" + std::to_string(position) + "超出范围(共" + std::to_string(count) + "项)";
}

// The editor's message boxes: captions and questions.
inline constexpr const char* kBitmapCaption = "打开位图";
inline constexpr const char* kScreenExistsCaption = "画面已存在";
inline constexpr const char* kSameScreenCaption = "画面号相同";
inline constexpr const char* kDeleteScreenCaption = "删除画面";
inline constexpr const char* kAppTitle = "PV570画面设置工具";
// Before a project is closed with changes.
inline std::string SaveChanges(const std::string& name) { return "是否保存对" + name + "的更改?"; }
// A project file that could not be read to the end; nothing was loaded.
inline std::string LoadError(const std::string& reason) { return "读取工程时出错, 工程未打开:\n" + reason; }

// pv570-panel --show where no window can be opened.
inline constexpr Text kNoDisplay{"没有可显示窗口的图形界面: DISPLAY和WAYLAND_DISPLAY都未设置!",
                                 "No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set!"};

}  // namespace pv570::msg

// The virtual panel: a download image that cannot be run as it stands, and
// the PLC value table it reads. `what` names the part of the image at fault.
#include <cstdio>

#include "core/text/Language.h"

namespace pv570::msg {

inline std::string PanelImageTooShort(size_t size) {
  return Pick("画面数据只有" + std::to_string(size) + "字节, 不足48字节的文件头!",
              "The screen data has only " + std::to_string(size) + " bytes, less than its 48-byte header!");
}
inline constexpr Text kPanelImageNoMark{"画面数据的开头应为FF FF或5A A5!",
                                        "The screen data must start with FF FF or 5A A5!"};
inline constexpr Text kPanelImageScreenTable{"画面表", "the screen table"};
inline constexpr Text kPanelImageAlarmList{"报警列表", "the alarm list"};
inline constexpr Text kPanelImageGlyphs{"字模", "the glyphs"};
inline std::string PanelImageScreen(int number) {
  return Pick(std::to_string(number) + "号画面", "screen " + std::to_string(number));
}
inline std::string PanelImageComponent(int screen, size_t position) {
  return Pick(std::to_string(screen) + "号画面的第" + std::to_string(position) + "个部件",
              "component " + std::to_string(position) + " of screen " + std::to_string(screen));
}
inline std::string PanelImageAddress(const std::string& what, unsigned address) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%04X", address & 0xFFFFu);
  return Pick("画面数据中" + what + "的地址" + hex + "超出范围!",
              std::string("The address ") + hex + " of " + what + " lies outside the screen data!");
}
inline std::string PanelImageGlyphCode(const std::string& what, unsigned code) {
  return Pick("画面数据中" + what + "的字模代码" + std::to_string(code) + "超出范围!",
              "The glyph code " + std::to_string(code) + " of " + what + " lies outside the glyphs of the screen data!");
}
inline std::string PanelImageKind(const std::string& what, unsigned kind) {
  return Pick(what + "的部件种类" + std::to_string(kind) + "未知!",
              "The component kind " + std::to_string(kind) + " of " + what + " is unknown!");
}
inline constexpr Text kPlcValuesBoolean{"true或false", "true or false"};

}  // namespace pv570::msg
