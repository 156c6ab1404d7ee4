// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What pv570 prints besides the core's messages: the outcome of each
// command, its usage errors, and the download's questions and progress.

#include <string>

#include "core/components/ComponentMessages.h"
#include "core/files/FileMessages.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// The command line's side of the question whether to send repaired limits
// (msg::kLimitWarning).
inline constexpr Text kRepairsHeading{"以下数值按修正后的值写入画面数据(工程文件不变):",
                                      "These values go into the screen data repaired (the project file is unchanged):"};
inline constexpr Text kLimitAnswerHint{"[Y/n] (Y: 取消下载, n: 按修正后的值下载) ",
                                       "[Y/n] (Y: cancel the download, n: download the repaired values) "};
inline constexpr Text kLimitSendingRepaired{"--yes: 按修正后的值下载", "--yes: downloading the repaired values"};
inline constexpr Text kLimitNotSent{"未下载; 加--yes则按修正后的值下载",
                                    "Not downloaded; add --yes to download the repaired values"};
// The panel runs another driver: it goes first, before the screen data.
inline std::string DriverGoesFirst(size_t bytes) {
  return Format({"下位机需要协议驱动: 先发送驱动{}字节",
                 "The panel needs the protocol driver: sending the driver first, {} bytes"},
                bytes);
}
// While the panel is silent: on a terminal the command waits until the panel
// answers or the user gives up; otherwise it gives up after a while, since
// nobody is there to do so.
inline constexpr Text kNoAnswerWaiting{"正在等待下位机应答, 按Ctrl-C放弃",
                                       "Waiting for the panel to answer; press Ctrl-C to give up"};
inline std::string NoAnswerGivingUpAfter(const std::string& seconds) {
  return Format({"等待下位机应答, {}秒后仍无应答则放弃",
                 "Waiting for the panel to answer; giving up after {} seconds of silence"},
                seconds);
}
inline std::string NoAnswerWithin(const std::string& seconds) {
  return Format({"下位机{}秒内无应答", "The panel did not answer within {} seconds"}, seconds);
}
inline std::string WaitOutOfRange(const std::string& given) {
  return Format({"等待时间{}无效: 应为0到86400秒", "Invalid wait time {}: it must be 0 to 86400 seconds"}, given);
}
// An output that is one of the inputs would destroy what was read; an
// existing project is replaced only when the user says so.
inline std::string OutputIsInput(const std::string& output, const std::string& input) {
  return Format(
      {"输出文件{}就是输入文件{}, 不能覆盖!", "The output file {} is the input file {}; it cannot be overwritten!"},
      output, input);
}
inline std::string ReplaceNeedsForce(const std::string& path) {
  return Format({"{} (加--force替换)", "{} (add --force to replace it)"}, FileExists(path));
}
inline std::string UnknownCommand(const std::string& name, const std::string& commands) {
  return Format({"未知命令{}! 可用命令: {}", "Unknown command {}! Commands: {}"}, name, commands);
}
inline std::string MissingCommand(const std::string& commands) {
  return Format({"缺少命令! 可用命令: {}", "A command is missing! Commands: {}"}, commands);
}
// What the commands print on success.
inline std::string CliWarning(const std::string& text) { return Format({"警告: {}", "warning: {}"}, text); }
inline std::string Wrote(const std::string& path) { return Format({"已写入{}", "wrote {}"}, path); }
inline std::string ProjectCreated(const std::string& path, int protocol, const std::string& protocolName) {
  return Format({"已创建{}: 协议{} ({}), 一个空画面", "created {}: protocol {} ({}), one empty screen"}, path, protocol,
                protocolName);
}
inline constexpr Text kOutputKdpOrJson{"输出文件的扩展名应为.kdp或.json", "the output must end in .kdp or .json"};
inline constexpr Text kOutputKdp{"输出文件的扩展名应为.kdp", "the output must end in .kdp"};
inline constexpr Text kInfoNeedsInput{"请给出工程文件FILE或--image IMAGE", "give a project FILE or --image IMAGE"};
inline std::string NoSuchScreen(int number) {
  return Format({"工程中没有{}号画面", "the project has no screen {}"}, number);
}
inline constexpr Text kNoScreens{"工程中没有画面", "the project has no screens"};
inline constexpr Text kNoUsbSerialDevice{"未找到USB串口设备", "no USB serial device found"};
inline constexpr Text kSeveralSerialDevices{"找到多个串口设备", "several serial devices found"};
inline constexpr Text kGivePort{"请用--port DEVICE指定面板所接的串口", "give the panel's port with --port DEVICE"};
inline std::string TraceFileError(const std::string& path) {
  return Format({"无法写入跟踪文件{}", "cannot write the trace file {}"}, path);
}
inline std::string Sending(size_t bytes, const std::string& device) {
  return Format({"正在向{0}发送{1}字节", "sending {1} bytes to {0}"}, device, bytes);
}
inline constexpr Text kDriverSent{" (已发送驱动)", " (driver sent)"};
inline constexpr Text kDownloadCancelled{
    "已取消; 未发送完成标志, 面板不会运行不完整的画面数据",
    "cancelled; no completion mark was sent, the panel does not run a partial image"};
// A cancel that came while the completion mark waited for its answer.
inline std::string DownloadCancelledAfterMark(const std::string& whatThePanelDoes) {
  return Format({"已取消; {}", "cancelled; {}"}, whatThePanelDoes);
}
inline std::string PanelHardwareVersion(int version) {
  return Format({"面板硬件版本{}", "panel hardware version {}"}, version);
}
inline constexpr Text kPanelAnswers{"面板已应答", "the panel answers"};
// The progress of a download: a bar redrawn in place on a terminal, plain
// lines in a log (printf formats).
inline constexpr Text kProgressBarFormat{"\r[%-*s] %5.1f%%  %zu/%zu 字节  %.1f KB/s  还需%.0f秒 ",
                                         "\r[%-*s] %5.1f%%  %zu/%zu bytes  %.1f KB/s  %.0f s left "};
inline constexpr Text kProgressLineFormat{"进度 %3d%%  %zu/%zu 字节  %.1f KB/s\n",
                                          "progress %3d%%  %zu/%zu bytes  %.1f KB/s\n"};

}  // namespace pv570::msg
