// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pv570-panel, the panel simulator: its help, and what it says where no
// window can be opened.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// The help of pv570-panel, the panel simulator.
inline constexpr Text kPanelHelp{"PV570面板模拟器: 下载通信中面板的一端",
                                 "PV570 panel simulator: the panel's end of the download link"};
// The exit statuses differ by mode: download serving, --show and --lcd. The embedded newlines
// split the footer into lines.
inline constexpr Text kPanelHelpFooter{
    "第一行输出要下载到的设备。退出状态: 0 完成了一次下载, 1 出错, 2 用法错误, 3 在完成任何下载前被停止。\n"
    "带--show时: 0 窗口被关闭或程序被停止, 1 出错, 2 用法错误。带--lcd时: 0 写好了PNG, 1 出错, 2 用法错误。",
    "Prints the device to download to on its first line. Exit status: 0 a download completed, 1 an error,\n"
    "2 a usage error, 3 stopped before any download completed. With --show: 0 the window was closed or\n"
    "the program stopped, 1 an error, 2 a usage error. With --lcd: 0 the PNG was written, 1 an error, 2 a usage\n"
    "error."};
inline constexpr Text kPanelHelpPort{"服务于此串口设备, 而不是新建伪终端",
                                     "Serve this serial device instead of a new pseudo-terminal"};
inline constexpr Text kPanelHelpDataDir{"link.conf所在的文件夹", "Folder of link.conf"};
// Both files are written again at each completion mark, so the folder holds the last download.
inline constexpr Text kPanelHelpDump{"每次收到完成标记时把driver.bin和image.bin写到此文件夹",
                                     "Write driver.bin and image.bin here on each completion mark"};
inline constexpr Text kPanelHelpHardware{"面板报告的硬件版本", "Hardware version the panel reports"};
inline constexpr Text kPanelHelpProtocol{"面板运行的驱动的协议号", "Protocol code of the driver the panel runs"};
inline constexpr Text kPanelHelpDriverVersion{"面板运行的驱动的版本", "Version of the driver the panel runs"};
// Ten bits a byte are the start bit, 8 data bits and the stop bit: at 9600 bits a second about 960
// bytes go through each second.
inline constexpr Text kPanelHelpLineRate{"像真实线路一样按每秒这么多位传送(每字节10位)",
                                         "Pace the line like a real one at this many bits per second (10 bits a byte)"};
inline constexpr Text kPanelHelpKeepRunning{"收到完成标记后继续服务后面的下载",
                                            "Serve further downloads after a completion mark"};
// With --show the program goes on serving downloads until the window closes, and the window runs
// each image received.
inline constexpr Text kPanelHelpShow{
    "打开虚拟面板窗口: 运行面板收到的每个画面数据, 带键盘和PLC数值表(关闭窗口前继续服务下载)",
    "Open the virtual panel window: it runs each image the panel receives, with a keypad and a table of PLC "
    "values (serves further downloads until it is closed)"};
inline constexpr Text kPanelHelpImage{
    "与--show或--lcd同用: 运行此画面数据文件(--dump的image.bin或pv570 compile的输出)",
    "With --show or --lcd: run this image file (image.bin of --dump, or pv570 compile output)"};
// With the default scale of 4 the PNG is 768 x 256 pixels.
inline constexpr Text kPanelHelpLcd{"不开窗口运行--image, 按--keys, 再把液晶屏的192x64点写成PNG文件",
                                    "Run the --image without a window, press the --keys, then write the LCD's "
                                    "192 x 64 dots to this PNG file"};
inline constexpr Text kPanelHelpValues{"与--lcd同用: PLC数值的JSON文件(缺省全为0)",
                                       "With --lcd: a JSON file of PLC values (all 0 without it)"};
inline constexpr Text kPanelHelpScreen{"与--lcd同用: 先显示此画面(缺省为初始画面)",
                                       "With --lcd: show this screen first (the initial screen without it)"};
// The key names listed here are the names --keys takes.
inline constexpr Text kPanelHelpKeys{"与--lcd同用: 依次按下的键, 用空格分开: ESC LEFT RIGHT DOWN UP SET ENT ALM 0-9 +/- CLR",
                                     "With --lcd: keys to press in turn, separated by blanks: ESC LEFT RIGHT DOWN UP "
                                     "SET ENT ALM 0-9 +/- CLR"};
inline constexpr Text kPanelHelpScale{"与--lcd同用: 每个点的像素数(缺省4)", "With --lcd: pixels per dot (default 4)"};
// The error given for --image with neither --show nor --lcd.
inline constexpr Text kImageNeedsShowOrLcd{"--image需要--show或--lcd", "--image needs --show or --lcd"};
inline constexpr Text kPanelHelpScreenshot{"与--show同用: 窗口显示后把它的图片保存到FILE, 然后退出",
                                           "With --show: save a picture of the window to FILE once it is shown, "
                                           "then quit"};
// These options make the panel misbehave on purpose, so the downloader's handling of a bad line
// can be tried. With N = 3 here, frames 1 to 3 go unanswered; with 3 for the next option, only
// frames 1 to 3 are answered.
inline constexpr Text kPanelHelpSilentFirst{"前N帧都不应答", "Answer none of the first N frames"};
inline constexpr Text kPanelHelpSilentAfter{"第N帧之后不再应答", "Answer no frame after frame N"};
// Once: the k-th write fails a single time and later attempts succeed. The next option makes it
// fail on every attempt.
inline constexpr Text kPanelHelpRefuseWrite{"拒绝第k次写入一次", "Refuse the k-th write once"};
inline constexpr Text kPanelHelpRefuseWriteAlways{"每次都拒绝第k次写入", "Refuse the k-th write every time"};
// The reply is sent with a wrong checksum. For the next option, the frame takes effect but no
// reply is sent, so the sender cannot tell it worked.
inline constexpr Text kPanelHelpCorruptReply{"破坏对第N帧的应答的校验和", "Spoil the checksum of the reply to frame N"};
inline constexpr Text kPanelHelpDropReply{"执行第N帧但不应答", "Carry out frame N but send no reply"};
inline constexpr Text kPanelHelpIgnoreHandshakes{"最初SECONDS秒内不应答握手",
                                                 "Answer no handshake for the first SECONDS"};
// Running online against a PLC over Modbus.
inline constexpr Text kPanelHelpModbusRtu{
    "与--image及--show或--lcd同用: 在线, 经此串口以Modbus RTU连接PLC(画面数据的协议为3、19时作主站, 为21时作从站)",
    "With --image and --show or --lcd: online, to a PLC over Modbus RTU on this serial port "
    "(master for protocols 3 and 19, server for 21)"};
// The argument is HOST:PORT. For protocol 21 the panel listens at that address instead of
// connecting to it.
inline constexpr Text kPanelHelpModbusTcp{"与--image及--show或--lcd同用: 在线, 以Modbus TCP连接 主机:端口 (协议21时在此监听)",
                                          "With --image and --show or --lcd: online, to HOST:PORT over Modbus TCP "
                                          "(protocol 21 listens there)"};
// These three fall back to the serial settings stored in the image.
inline constexpr Text kPanelHelpBaud{"波特率(缺省取画面数据的设置)", "Baud rate (the image's setting without it)"};
inline constexpr Text kPanelHelpParity{"校验: none、even或odd(缺省取画面数据的设置)",
                                       "Parity: none, even or odd (the image's setting without it)"};
inline constexpr Text kPanelHelpStopBits{"停止位: 1或2(缺省取画面数据的设置)",
                                         "Stop bits: 1 or 2 (the image's setting without it)"};
// A single station replaces the station each component carries.
inline constexpr Text kPanelHelpStation{"所有数值都用此站号(缺省取各部件的站号)",
                                        "Use this station for every value (each component's own without it)"};
inline constexpr Text kPanelHelpWordOrder{"32位数值的字序: low-first(缺省)或high-first",
                                          "Word order of 32-bit values: low-first (default) or high-first"};
// With 1, an address 100 in the image is requested as 99.
inline constexpr Text kPanelHelpAddressBase{"PLC的地址从0(缺省)还是从1数起; 1时每个地址减1",
                                            "Whether the PLC counts addresses from 0 (default) or 1; 1 subtracts 1 "
                                            "from every address"};
// The error for --modbus-rtu or --modbus-tcp given without --image.
inline constexpr Text kOnlineNeedsImage{"--modbus-rtu和--modbus-tcp需要--image (和--show或--lcd)",
                                        "--modbus-rtu and --modbus-tcp need --image (and --show or --lcd)"};
// The link state text is put after the prefix, e.g. state "x" gives "link: x".
inline std::string OnlineLinkState(const std::string& state) {
  return Format({"链接: {}", "link: {}"}, state);
}
// The count fills the placeholder: 30 gives "No Modbus master came within 30 seconds!".
inline std::string NoClientWithin(int seconds) {
  return Format({"{}秒内没有Modbus主站来访问!", "No Modbus master came within {} seconds!"}, seconds);
}
// pv570-panel --show where no window can be opened.
inline constexpr Text kNoDisplay{"没有可显示窗口的图形界面: DISPLAY和WAYLAND_DISPLAY都未设置!",
                                 "No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set!"};

}  // namespace pv570::msg
