// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's help. The labels are those of the parser's help
// layout; in English they are the parser's own words.

#include <string>

#include "core/text/Language.h"

namespace pv570::msg {

// Each Text holds the Chinese wording and then the English one. SetHelpLanguage passes this
// constant and the next six to the parser's formatter as label replacements. Their English side
// repeats the parser's own words, so only the Chinese side changes the help layout.
inline constexpr Text kHelpUsage{"用法", "Usage"};
inline constexpr Text kHelpOptionsLabel{"选项", "OPTIONS"};
// SetHelpLanguage uses this one constant for both the SUBCOMMAND and SUBCOMMANDS labels, so the
// singular and plural headings read the same.
inline constexpr Text kHelpCommandLabel{"命令", "SUBCOMMAND"};
inline constexpr Text kHelpPositionals{"参数", "Positionals"};
inline constexpr Text kHelpRequired{"必需", "REQUIRED"};
inline constexpr Text kHelpExcludes{"不能同用", "Excludes"};
inline constexpr Text kHelpNeeds{"需要", "Needs"};
// SetHelpLanguage sets this as the default group of every option. In English it reads "Options",
// unlike the label "OPTIONS" above.
inline constexpr Text kHelpOptionsGroup{"选项", "Options"};
inline constexpr Text kHelpCommandsGroup{"命令", "Subcommands"};
// The description SetHelpLanguage gives the -h,--help flag.
inline constexpr Text kHelpFlag{"显示本帮助并退出", "Print this help message and exit"};
inline constexpr Text kHelpAllFlag{"显示所有命令的帮助", "Show the help of every sub-command"};
inline constexpr Text kHelpVersion{"显示版本号并退出", "Display program version information and exit"};
inline constexpr Text kHelpCli{"PV570 Studio命令行: 工程文件、画面数据和与面板的通信",
                               "PV570 Studio command line: project files, download images and the panel link"};
// The --data-dir help used by AttachProjectToFile and by the addresses and check sub-commands.
inline constexpr Text kHelpDataDir{"驱动和字库文件所在的文件夹", "Folder of the driver and font files"};
inline constexpr Text kHelpProject{"工程(任何版本的.kdp, 或.json)", "Project (.kdp of any version, or .json)"};
inline constexpr Text kHelpForceOutput{"输出文件已存在时替换它", "Replace the output file if it exists"};
inline constexpr Text kHelpNew{"为一种PLC协议新建工程并保存", "Create a new project for a PLC protocol and save it"};
inline constexpr Text kHelpNewFile{"要创建的工程文件(.kdp或.json)", "Project file to create (.kdp or .json)"};
inline constexpr Text kHelpNewProtocol{"PLC协议号(1..44)", "PLC protocol code (1..44)"};
inline constexpr Text kHelpNewForce{"文件已存在时替换它", "Replace the file if it exists"};
inline constexpr Text kHelpInfo{"显示工程概要, 或画面数据的结构",
                                "Show a summary of a project, or the map of a download image"};
inline constexpr Text kHelpInfoImage{"画面数据文件(pv570 compile所写的)",
                                     "Download image (as pv570 compile writes it)"};
inline constexpr Text kHelpInfoJson{"以JSON形式输出整个工程", "Print the whole project in its JSON form"};
// The texts for convert, compile and doc that follow fill a ProjectToFileHelp: the command's own
// text, then the in, out and force fields that AttachProjectToFile attaches to the input,
// -o/--output and --force.
inline constexpr Text kHelpConvert{"在.kdp和JSON之间转换工程", "Convert a project between .kdp and JSON"};
inline constexpr Text kHelpConvertIn{"要读取的工程(任何版本的.kdp, 或.json)",
                                     "Project to read (.kdp of any version, or .json)"};
inline constexpr Text kHelpConvertOut{"要写入的文件; 按扩展名写成.kdp(第13版)或.json",
                                      "File to write; .kdp (version 13) or .json by its extension"};
inline constexpr Text kHelpImport{"把旧工程(.qrm)转换为工程文件(.kdp)",
                                  "Convert an old project (.qrm) into a project file (.kdp)"};
inline constexpr Text kHelpImportOld{"要读取的旧工程文件(.qrm)", "Old project file to read (.qrm)"};
inline constexpr Text kHelpImportOut{
    "要写入的工程文件(.kdp); 默认: 旧文件所在文件夹中的同名.kdp文件",
    "Project file to write (.kdp); default: the old file's name with .kdp, in its folder"};
// Compile, doc and convert share the option layout of AttachProjectToFile. Their output is checked
// by CheckOutput before the project is read.
inline constexpr Text kHelpCompile{"把工程编译为面板接收的画面数据",
                                   "Compile a project into the download image the panel receives"};
inline constexpr Text kHelpCompileIn{"要编译的工程(任何版本的.kdp, 或.json)",
                                     "Project to compile (.kdp of any version, or .json)"};
inline constexpr Text kHelpCompileOut{"要写入的画面数据文件, 与发送的字节完全相同",
                                      "Image file to write, exactly as it is sent"};
// This --force help and the other "even over a project file" texts describe the force argument
// that OpenProjectToFile hands to CheckOutput together with the output kind.
inline constexpr Text kHelpCompileForce{"即使输出文件是工程也写入画面数据", "Write the image even over a project file"};
inline constexpr Text kHelpDoc{"把工程的说明文档写成PDF: 设置、每个画面的点阵和部件、报警列表和地址表",
                               "Write the project's documentation as a PDF: settings, every screen's dots and "
                               "components, the alarm and address lists"};
inline constexpr Text kHelpDocIn{"工程(任何版本的.kdp, 或.json)", "Project (.kdp of any version, or .json)"};
inline constexpr Text kHelpDocOut{"要写入的PDF文件", "PDF file to write"};
inline constexpr Text kHelpDocForce{"即使输出文件是工程也写入PDF", "Write the PDF even over a project file"};
inline constexpr Text kHelpRender{"把画面画成PNG图片: 编辑器的画布或面板的点阵",
                                  "Draw screens as PNG images: the editor canvas or the panel's dots"};
inline constexpr Text kHelpRenderScreen{"要画的画面号(默认: 当前画面)",
                                        "Number of the screen to draw (default: the current one)"};
inline constexpr Text kHelpRenderAll{"画出所有画面; OUT则为存放screen-N.png的文件夹",
                                     "Draw every screen; OUT is then a folder of screen-N.png"};
inline constexpr Text kHelpRenderOut{"要写入的PNG文件(加--all时为文件夹)", "PNG file to write (a folder with --all)"};
// The sizes named here, 192 x 64 and 432 x 144, also appear in kHelpPictureFile's size limit;
// changing one means checking the other.
inline constexpr Text kHelpRenderLcd{"画面板的192 x 64点阵, 而不是432 x 144的编辑器画布",
                                     "Draw the panel's 192 x 64 dots instead of the 432 x 144 editor canvas"};
// The default scales, 4 with --lcd and 1 without, are stated only in this help text.
inline constexpr Text kHelpRenderScale{"加--lcd时每个点的像素数(默认4), 否则每个像素的像素数(默认1)",
                                       "Pixels per dot with --lcd (default 4), per pixel otherwise (default 1)"};
inline constexpr Text kHelpRenderForce{"即使输出文件是工程也写入图片", "Write the images even over project files"};
inline constexpr Text kHelpPicture{
    "显示位图文件转换成的图片部件(JSON: 尺寸和各行, '#'为亮点, '.'为暗点)",
    "Show the picture component a bitmap file becomes (JSON: size and rows of '#' lit, '.' unlit)"};
inline constexpr Text kHelpPictureFile{"位图文件(.bmp: 每像素1到32位, 最大192 x 64)",
                                       "Bitmap file (.bmp: 1 to 32 bits per pixel, at most 192 x 64)"};
inline constexpr Text kHelpPictureOut{"把JSON写入此文件, 而不是标准输出",
                                      "Write the JSON to this file instead of standard output"};
inline constexpr Text kHelpPictureForce{"即使输出文件是工程也写入JSON", "Write the JSON even over a project file"};
inline constexpr Text kHelpDownload{"编译工程并通过串口发送给面板",
                                    "Compile a project and send it to the panel over the serial link"};
inline constexpr Text kHelpDownloadIn{"要发送的工程(任何版本的.kdp, 或.json)",
                                      "Project to send (.kdp of any version, or .json)"};
inline constexpr Text kHelpDownloadPort{
    "串口设备(默认: 唯一的USB串口适配器; 有多个时为上次使用的那个)",
    "Serial device (default: the one USB serial adapter present, or of several the one last used)"};
inline constexpr Text kHelpDownloadDataDir{"驱动、字库和link.conf文件所在的文件夹",
                                           "Folder of the driver, font and link.conf files"};
inline constexpr Text kHelpDownloadForceDriver{"即使面板已有协议驱动也发送驱动",
                                               "Send the protocol driver even when the panel has it"};
// Describes SilentPanelWait: with no --wait, a terminal gets no limit, and otherwise
// kDefaultSilentWaitSeconds applies. That constant is 60, so this text must change along with it.
inline constexpr Text kHelpDownloadWait{
    "面板无应答达到此秒数时放弃(默认: 在终端上一直等到按Ctrl-C, 否则60秒)",
    "Give up when the panel stays silent this many seconds (default: on a terminal wait until Ctrl-C, otherwise 60)"};
inline constexpr Text kHelpDownloadYes{"即使寄存器上下限或图形量程需要修正也发送",
                                       "Send even when register limits or graph scales had to be repaired"};
// DownloadProgress::OpenTrace creates this file. OnTraffic writes one line per frame, stamped in
// milliseconds since the start of the transfer.
inline constexpr Text kHelpDownloadTrace{"把收发的每一帧连同时间写入此文件",
                                         "Write every frame sent and received, with times, to this file"};
// The refusal status named here is the kExitFailure that CheckCommand returns when the report has
// errors. A project that cannot be read gives kExitUsage instead.
inline constexpr Text kHelpCheck{
    "列出下载会拒绝(退出状态1)或修正后发送的内容, 注明画面和部件",
    "List what a download would refuse (exit 1) or send repaired, with screen and component"};
inline constexpr Text kHelpCheckIn{"要检查的工程(任何版本的.kdp, 或.json)",
                                   "Project to check (.kdp of any version, or .json)"};
// FindingJson turns each finding into one object of this array, and an empty report prints [].
inline constexpr Text kHelpCheckJson{"以JSON对象数组输出检查结果", "Print the findings as a JSON array of objects"};
inline constexpr Text kHelpTable{"导出工程的文字和地址表(CSV), 或把编辑过的表读回工程",
                                 "Export the project's texts and addresses as a CSV table, or read an edited table back"};
inline constexpr Text kHelpTableIn{"工程(任何版本的.kdp, 或.json)", "Project (.kdp of any version, or .json)"};
inline constexpr Text kHelpTableOut{"要写入的表(CSV); 使用--apply时为要写入的工程",
                                    "The table (CSV) to write; with --apply, the project to write"};
inline constexpr Text kHelpTableApply{"读回此表, 把改动写入-o指定的工程",
                                      "Read this table back and write the changed project to the -o file"};
inline constexpr Text kHelpTableForce{"输出文件已存在时替换它(使用--apply时也可替换工程本身)",
                                      "Replace the output file if it exists (with --apply, also the project itself)"};
// The entries come from ListAddresses. Without --csv, PrintTable prints them in columns aligned by
// display width.
inline constexpr Text kHelpAddresses{"列出工程读写的所有PLC地址", "List every PLC address the project reads or writes"};
inline constexpr Text kHelpAddressesIn{"要列出的工程(任何版本的.kdp, 或.json)",
                                       "Project to list (.kdp of any version, or .json)"};
// With this flag, CheckCommand's sibling addresses prints AddressListCsv's text in place of the
// aligned table.
inline constexpr Text kHelpAddressesCsv{"输出CSV(RFC 4180, UTF-8)而不是表格",
                                        "Print CSV (RFC 4180, UTF-8) instead of a table"};

}  // namespace pv570::msg
