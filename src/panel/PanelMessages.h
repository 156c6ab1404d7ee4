#pragma once
// pv570-panel, the panel simulator: its help, and what it says where no
// window can be opened.

#include <string>

#include "core/text/Language.h"

namespace pv570::msg {

// The help of pv570-panel, the panel simulator.
inline constexpr Text kPanelHelp{"PV570面板模拟器: 下载通信中面板的一端",
                                 "PV570 panel simulator: the panel's end of the download link"};
inline constexpr Text kPanelHelpFooter{
    "第一行输出要下载到的设备。退出状态: 0 完成了一次下载, 1 出错, 2 用法错误, 3 在完成任何下载前被停止。\n"
    "带--show时: 0 窗口被关闭或程序被停止, 1 出错, 2 用法错误。",
    "Prints the device to download to on its first line. Exit status: 0 a download completed, 1 an error,\n"
    "2 a usage error, 3 stopped before any download completed. With --show: 0 the window was closed or\n"
    "the program stopped, 1 an error, 2 a usage error."};
inline constexpr Text kPanelHelpPort{"服务于此串口设备, 而不是新建伪终端",
                                     "Serve this serial device instead of a new pseudo-terminal"};
inline constexpr Text kPanelHelpDataDir{"link.conf所在的文件夹", "Folder of link.conf"};
inline constexpr Text kPanelHelpDump{"每次收到完成标记时把driver.bin和image.bin写到此文件夹",
                                     "Write driver.bin and image.bin here on each completion mark"};
inline constexpr Text kPanelHelpHardware{"面板报告的硬件版本", "Hardware version the panel reports"};
inline constexpr Text kPanelHelpProtocol{"面板运行的驱动的协议号", "Protocol code of the driver the panel runs"};
inline constexpr Text kPanelHelpDriverVersion{"面板运行的驱动的版本", "Version of the driver the panel runs"};
inline constexpr Text kPanelHelpLineRate{"像真实线路一样按每秒这么多位传送(每字节10位)",
                                         "Pace the line like a real one at this many bits per second (10 bits a byte)"};
inline constexpr Text kPanelHelpKeepRunning{"收到完成标记后继续服务后面的下载",
                                            "Serve further downloads after a completion mark"};
inline constexpr Text kPanelHelpShow{
    "打开虚拟面板窗口: 运行面板收到的每个画面数据, 带键盘和PLC数值表(关闭窗口前继续服务下载)",
    "Open the virtual panel window: it runs each image the panel receives, with a keypad and a table of PLC "
    "values (serves further downloads until it is closed)"};
inline constexpr Text kPanelHelpImage{"与--show同用: 立即运行此画面数据文件(--dump的image.bin或pv570 compile的输出)",
                                      "With --show: run this image file at once (image.bin of --dump, or pv570 "
                                      "compile output)"};
inline constexpr Text kPanelHelpScreenshot{"与--show同用: 窗口显示后把它的图片保存到FILE, 然后退出",
                                           "With --show: save a picture of the window to FILE once it is shown, "
                                           "then quit"};
inline constexpr Text kPanelHelpSilentFirst{"前N帧都不应答", "Answer none of the first N frames"};
inline constexpr Text kPanelHelpSilentAfter{"第N帧之后不再应答", "Answer no frame after frame N"};
inline constexpr Text kPanelHelpRefuseWrite{"拒绝第k次写入一次", "Refuse the k-th write once"};
inline constexpr Text kPanelHelpRefuseWriteAlways{"每次都拒绝第k次写入", "Refuse the k-th write every time"};
inline constexpr Text kPanelHelpCorruptReply{"破坏对第N帧的应答的校验和", "Spoil the checksum of the reply to frame N"};
inline constexpr Text kPanelHelpDropReply{"执行第N帧但不应答", "Carry out frame N but send no reply"};
inline constexpr Text kPanelHelpIgnoreHandshakes{"最初SECONDS秒内不应答握手",
                                                 "Answer no handshake for the first SECONDS"};
// pv570-panel --show where no window can be opened.
inline constexpr Text kNoDisplay{"没有可显示窗口的图形界面: DISPLAY和WAYLAND_DISPLAY都未设置!",
                                 "No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set!"};

}  // namespace pv570::msg
