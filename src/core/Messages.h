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

// Old project import.
inline constexpr const char* kOldFileInvalid = "文件格式非法!";
inline constexpr const char* kImportDone = "旧工程导入成功!";

}  // namespace pv570::msg
