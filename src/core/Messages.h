#pragma once
// Every message the user can see, in the system's own words (UTF-8). The
// editor shows them in message boxes; the command line prints them on
// standard error. Functions build the messages that name a file or number.

#include <string>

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

// Driver list and protocol.
inline constexpr const char* kDriverListError = "文件NorvaleP1.dat出错!!!";
inline constexpr const char* kProtocolNumberError = "协议号错误!!!";
inline constexpr const char* kProtocolMissing = "此协议不存在!";
inline constexpr const char* kHardwareUnsupported = "该硬件版本不支持此协议!";
inline std::string FileMissing(const std::string& path) { return "文件" + path + "不存在!"; }
inline std::string CheckFileExists(const std::string& path) { return "请确认文件" + path + "是否存在!"; }
inline std::string DriverFileTooShort(const std::string& path) { return "文件" + path + "已损坏: 长度不足!"; }
inline std::string DriverTooLong(const std::string& path, int entryNumber) {  // counted from 1
  return "文件" + path + "已损坏: 第" + std::to_string(entryNumber) + "项驱动长度超出!";
}

// Components.
inline constexpr const char* kRegisterError = "寄存器出现错误";
inline constexpr const char* kSortError = "排序出错";
inline constexpr const char* kBitmapOpenError = "打开位图出错!!!";
inline constexpr const char* kBitmapTooLarge = "位图尺寸太大!!!(最大象素范围：192 X 64)";

// Screens.
inline std::string ScreenTitle(int number) { return std::to_string(number) + "号画面"; }
inline std::string ScreenExists(int number) { return std::to_string(number) + "号画面已存在"; }
inline std::string ScreenExistsReplace(int number) { return std::to_string(number) + "号画面已经存在，要替换吗?"; }
inline std::string ConfirmDeleteScreen(int number) { return "确实要删除" + std::to_string(number) + "号画面吗?"; }
inline constexpr const char* kCopySameScreen = "复制画面号和当前画面号相同!!!";

// Download.
inline constexpr const char* kDownloadCaption = "下载画面数据";
inline constexpr const char* kImageTooLarge = "画面数据容量超过上限！";
inline constexpr const char* kLimitWarning = "寄存器原始数据上下限输入有误，取消下载吗?";
// A font file whose length is not that of its glyph table.
inline std::string FontFileWrongSize(const std::string& path, size_t actual, size_t expected) {
  return "文件" + path + "已损坏: 长度为" + std::to_string(actual) + "字节, 应为" + std::to_string(expected) + "字节!";
}
// Bytes (q, w) outside the GB2312 rows and cells 0xA1..0xFE: the font has no glyph for them.
inline std::string NoChineseGlyph(unsigned char q, unsigned char w) {
  constexpr const char* hex = "0123456789ABCDEF";
  return std::string("字库中没有字符0x") + hex[q >> 4] + hex[q & 15] + hex[w >> 4] + hex[w & 15] + "的字形!";
}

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
inline std::string DownloadDone(size_t imageBytes) {
  return "下载完成!画面数据共" + std::to_string(imageBytes) + "字节";
}
// The serial device is named as the system knows it (/dev/ttyUSB0).
inline std::string PortOpenError(const std::string& device) { return "无法打开通信口" + device + "!"; }
inline constexpr const char* kPortPermissionHint = "当前用户没有使用通信口的权限: 请把用户加入dialout组, 重新登录后再试";
inline constexpr const char* kPortBusyHint = "通信口正被其他程序使用";
inline std::string PortIoError(const std::string& device) { return "通信口" + device + "读写出错!"; }
inline std::string LinkConfigError(const std::string& path, int line, const std::string& text) {
  return "文件" + path + "第" + std::to_string(line) + "行有误: " + text;
}

// Old project import.
inline constexpr const char* kOldFileInvalid = "文件格式非法!";
inline constexpr const char* kImportDone = "旧工程导入成功!";
// The import never replaces a project without asking.
inline std::string ImportTargetExists(const std::string& path) { return "文件" + path + "已存在!"; }

}  // namespace pv570::msg
