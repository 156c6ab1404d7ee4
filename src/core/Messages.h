/*
 * Holds every text the user can see, each as a Text pair with the Chinese form first and the
 * English second, or as an inline function that builds one from paths, numbers and field names and
 * chooses a form through Pick. The language is fixed once at start, so each constant and each
 * function result is already in that one language when it reaches a message box or standard error.
 * Functions that nest others, such as ScreenTitle or ComponentKindLabel inside a larger message,
 * get the inner part in the chosen language too, so the pieces always agree. Arrays of Text list
 * choices in the order of the values they stand for, so a stored index picks its label directly.
 * Everything is inline or constexpr, so including the header from many files defines nothing
 * twice.
 */
#pragma once
// Every message the user can see, in the system's own words (UTF-8) and in
// English; the language is the one chosen at the start of the program
// (core/text/Language.h). The editor shows them in message boxes; the
// command line prints them on standard error. Functions build the messages
// that name a file or number.

#include <string>

#include "core/text/Language.h"

namespace pv570::msg {

// Project files.
inline constexpr Text kFileFormatCaption{"文件格式错误", "File format error"};
// The Chinese form is the first member of each pair and the English the second; the pair is turned
// into one string by .str(), by conversion to std::string or const char*, or by Pick.
inline constexpr Text kNotProjectFile{"请确认是否为kdp文件!", "Please check that this is a .kdp file!"};
inline constexpr Text kVersionMismatch{"软件版本不匹配!", "The software version does not match!"};
// The path is put in as given, with no quoting, so a path with spaces or a relative path reads
// exactly as the user typed it.
inline std::string OpenFileError(const std::string& path) {
  return Pick("打开文件" + path + "时出错!", "Error opening file " + path + "!");
}
inline constexpr Text kDeleteComponentListError{"删除部键链表错误", "Error deleting the component list"};
inline constexpr Text kDeleteScreenListError{"删除画面链表错误!!!", "Error deleting the screen list!!!"};
// Built the same way as OpenFileError; the operating system's reason, when there is one, goes
// after it through WithReason.
inline std::string WriteFileError(const std::string& path) {
  return Pick("写入文件" + path + "时出错!", "Error writing file " + path + "!");
}
// A message followed by the operating system's reason, for errors of files on disk.
inline std::string WithReason(const std::string& message, const std::string& reason) {
  // For example, WithReason(WriteFileError("a.kdp"), "No space left on device") reads "Error
  // writing file a.kdp! (No space left on device)" in English. The reason is appended
  // untranslated, as the system gives it.
  return message + " (" + reason + ")";
}
// Why a file that is not a regular one is neither read nor replaced (a
// folder is said with the system's own reason, "Is a directory").
inline constexpr Text kIsPipe{"是管道, 不是普通文件", "a pipe, not a regular file"};
inline constexpr Text kIsSocket{"是套接字, 不是普通文件", "a socket, not a regular file"};
inline constexpr Text kIsCharacterDevice{"是字符设备, 不是普通文件", "a character device, not a regular file"};
inline constexpr Text kIsBlockDevice{"是块设备, 不是普通文件", "a block device, not a regular file"};
// The general wording for a file that is not regular and is none of the four kinds named just
// above.
inline constexpr Text kIsSpecialFile{"是特殊文件, 不是普通文件", "a special file, not a regular file"};
// A size in bytes as people read it: "16 MB", "64 KB" or "300 bytes".
inline std::string SizeInUnits(unsigned long long bytes) {
  // Only whole multiples get a unit: 16777216 is 16 × 2^20 and reads "16 MB"; the check comes
  // before the KB one so that such a size is never shown as "16384 KB".
  if (bytes >= (1ull << 20) && bytes % (1ull << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  // 65536 is 64 × 1024 and gives "64 KB"; 1536 is 1.5 × 1024, is not whole, and falls through to
  // bytes.
  if (bytes >= (1ull << 10) && bytes % (1ull << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  // Sizes below 1024, zero included, also land here: 0 reads "0 bytes". The Chinese unit is joined
  // with no space, the English one with a space.
  return std::to_string(bytes) + Pick("字节", " bytes");
}
// A file larger than any valid file of its kind: not read.
inline std::string FileTooLarge(unsigned long long size, unsigned long long limit) {
  // The size is shown in exact bytes and the limit through SizeInUnits: a size of 20000000 against
  // a limit of 16777216 reads "the file has 20000000 bytes, more than the 16 MB a file of this
  // kind can have". Lower case and no end mark, like the reasons above.
  return Pick("文件有" + std::to_string(size) + "字节, 超过此类文件的上限" + SizeInUnits(limit),
              "the file has " + std::to_string(size) + " bytes, more than the " + SizeInUnits(limit) +
                  " a file of this kind can have");
}
// Same shape as OpenFileError and WriteFileError, for a folder that could not be made.
inline std::string CreateFolderError(const std::string& path) {
  return Pick("创建文件夹" + path + "时出错!", "Error creating folder " + path + "!");
}
// An output the editor would write over the open project's own file (by
// its name or another one leading to it).
inline std::string OutputIsOpenProject(const std::string& output, const std::string& project) {
  // Both names are shown, since the output may reach the project's file under another name, and
  // the reader needs to see both to recognise it.
  return Pick("文件" + output + "就是打开的工程文件" + project + ", 不能写入, 否则工程会丢失!",
              "The file " + output + " is the open project's file " + project +
                  "; writing it would destroy the project!");
}
// A fixed text: there is no path to name when the home folder itself is unknown.
inline constexpr Text kNoHomeFolder{"找不到用户的主文件夹!", "The user's home folder cannot be found!"};

// The JSON form of a project. `field` is the path of the value at fault
// ("screens[2].components[0].x").
inline std::string JsonSyntaxError(size_t line, size_t column) {
  // Line and column come in as size_t and are printed as given by std::to_string, with no
  // adjustment to or from a zero base here.
  return Pick("JSON第" + std::to_string(line) + "行第" + std::to_string(column) + "列有语法错误!",
              "JSON syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) + "!");
}
// A number beyond what a double holds ("1e400"), at its first character.
inline std::string JsonNumberTooLarge(size_t line, size_t column) {
  // Reported at the number's first character, so the column points at where the number starts, not
  // where it overflows.
  return Pick("JSON第" + std::to_string(line) + "行第" + std::to_string(column) + "列的数太大!",
              "JSON number too large at line " + std::to_string(line) + ", column " + std::to_string(column) + "!");
}
// The quoted key and value are written inside escaped quotes so the message shows them as they
// appear in the JSON.
inline constexpr Text kJsonNotProject{"不是JSON形式的PV570工程: \"format\"应为\"pv570-project\"!",
                                      "Not a PV570 project in JSON form: \"format\" must be \"pv570-project\"!"};
// `supported` is the one version this reader takes; with 1 the English ends "\"version\" must be
// 1!".
inline std::string JsonVersionUnsupported(int supported) {
  return Pick("不支持此JSON工程版本: \"version\"应为" + std::to_string(supported) + "!",
              "Unsupported JSON project version: \"version\" must be " + std::to_string(supported) + "!");
}
// `field` is a path like the one the comment above describes; the message adds nothing around it
// but the verb.
inline std::string JsonFieldMissing(const std::string& field) {
  return Pick("缺少字段" + field + "!", "Field " + field + " is missing!");
}
// A field the reader does not know is named by its full path, so a misspelt key deep in a screen
// can be found.
inline std::string JsonFieldUnknown(const std::string& field) {
  return Pick("未知字段" + field + "!", "Unknown field " + field + "!");
}
// What a field must hold, for JsonFieldWrongType.
// The name of the whole document, where a path would be empty.
inline constexpr Text kJsonTopLevel{"(顶层)", "(top level)"};
// The English words carry their article ("an integer", "a text") because they are put straight
// after "must be".
inline constexpr Text kJsonInteger{"整数", "an integer"};
inline constexpr Text kJsonText{"文字", "a text"};
inline constexpr Text kJsonList{"列表", "a list"};
inline constexpr Text kJsonObject{"对象", "an object"};
// Hex data need an even count because every byte takes two digits.
inline constexpr Text kJsonHex{"偶数个十六进制数字", "an even number of hexadecimal digits"};
// `expected` is one of the kJson... words above, passed as const char*; for example
// JsonFieldWrongType("screens[0].x", kJsonInteger) reads "Field screens[0].x must be an integer!"
// in English.
inline std::string JsonFieldWrongType(const std::string& field, const char* expected) {
  return Pick("字段" + field + "应为" + expected + "!", "Field " + field + " must be " + expected + "!");
}
// `value` is a string so the value can be shown as it appears in the file, while the bounds are
// numbers.
inline std::string JsonFieldOutOfRange(const std::string& field, const std::string& value, long long min,
                                       long long max) {
  // The bounds are shown inclusive with two dots: a min of 0 and a max of 191 give "(0..191)".
  const std::string range = "(" + std::to_string(min) + ".." + std::to_string(max) + ")";
  // The Chinese form names the field first and the value after it; the English form puts the value
  // first.
  return Pick("字段" + field + "的值" + value + "超出范围" + range + "!",
              "The value " + value + " of field " + field + " is out of range " + range + "!");
}
// `character` is the one character in UTF-8, set between curly quotes in both languages.
inline std::string JsonCharacterNotGbk(const std::string& field, const std::string& character) {
  return Pick("字段" + field + "中的字符“" + character + "”没有GBK编码!",
              "The character “" + character + "” in field " + field + " has no GBK code!");
}
// Each screen number may occur once; `number` is the number that came a second time, `field` where
// it did.
inline std::string JsonScreenNumberRepeated(const std::string& field, int number) {
  return Pick("字段" + field + ": " + std::to_string(number) + "号画面重复!",
              "Field " + field + ": screen " + std::to_string(number) + " appears twice!");
}
// The class name is quoted as found, so an unknown or misspelt name is shown unchanged.
inline std::string JsonUnknownClass(const std::string& field, const std::string& className) {
  return Pick("字段" + field + ": 未知部件类型“" + className + "”!",
              "Field " + field + ": unknown component class “" + className + "”!");
}
// A picture: its rows are strings of '#' (lit) and '.' (unlit), all of one length.
inline std::string JsonPictureRowsInvalid(const std::string& field) {
  // The four conditions a picture's rows must meet are named together in one message, since the
  // reader does not say which of them failed.
  return Pick("字段" + field + "应为等长、非空、只含'#'和'.'的字符串列表!",
              "Field " + field + " must be a non-empty list of strings of one length holding only '#' and '.'!");
}
// The same limit and wording as kBitmapTooLarge, with the field path in front for the JSON form.
inline std::string JsonPictureTooLarge(const std::string& field) {
  return Pick("字段" + field + ": 位图尺寸太大!!!(最大象素范围：192 X 64)",
              "Field " + field + ": the bitmap is too large!!! (at most 192 x 64 pixels)");
}
// A field that disagrees with the picture its rows draw.
inline std::string JsonPictureMismatch(const std::string& field) {
  // For a field such as a stored size that disagrees with what the rows themselves draw.
  return Pick("字段" + field + "与图片的行不符!", "Field " + field + " does not match the picture's rows!");
}
// `problem` is one of the Picture... texts below; JsonPictureHeaderInvalid(f, PictureBitsWrong(8))
// reads "Field f: invalid picture header (8 bits per pixel, expected 1)!".
inline std::string JsonPictureHeaderInvalid(const std::string& field, const std::string& problem) {
  return Pick("字段" + field + ": 图片头无效(" + problem + ")!",
              "Field " + field + ": invalid picture header (" + problem + ")!");
}

// Driver list and protocol.
inline constexpr Text kDriverListError{"文件NorvaleP1.dat出错!!!", "Error in file NorvaleP1.dat!!!"};
// The driver list and protocol errors are fixed texts with no path or number in them.
inline constexpr Text kProtocolNumberError{"协议号错误!!!", "Wrong protocol number!!!"};
// For a protocol number that the driver list has no entry for.
inline constexpr Text kProtocolMissing{"此协议不存在!", "This protocol does not exist!"};
// For a protocol the list holds but not for the panel's hardware version.
inline constexpr Text kHardwareUnsupported{"该硬件版本不支持此协议!",
                                           "This hardware version does not support this protocol!"};
// States that the file is absent; CheckFileExists below asks the user to look instead.
inline std::string FileMissing(const std::string& path) {
  return Pick("文件" + path + "不存在!", "File " + path + " does not exist!");
}
// Worded as a request to the user, for cases where absence is only one possible cause.
inline std::string CheckFileExists(const std::string& path) {
  return Pick("请确认文件" + path + "是否存在!", "Please check that file " + path + " exists!");
}
// A driver file too short to hold even its header or its first entry.
inline std::string DriverFileTooShort(const std::string& path) {
  return Pick("文件" + path + "已损坏: 长度不足!", "File " + path + " is damaged: it is too short!");
}
// A driver file whose length is a whole number of entries, but not the
// number its first byte gives.
inline std::string DriverCountMismatch(const std::string& path, size_t declared, size_t held) {
  // For example, a first byte of 3 in a file holding 2 entries reads "its first byte gives 3
  // drivers, the file holds 2!".
  return Pick("文件" + path + "已损坏: 首字节记录" + std::to_string(declared) + "个驱动, 文件中有" +
                  std::to_string(held) + "个!",
              "File " + path + " is damaged: its first byte gives " + std::to_string(declared) +
                  " drivers, the file holds " + std::to_string(held) + "!");
}
// The count from 1 is the entry's place in the file, as a person would count it.
inline std::string DriverTooLong(const std::string& path, int entryNumber) {  // counted from 1
  return Pick("文件" + path + "已损坏: 第" + std::to_string(entryNumber) + "项驱动长度超出!",
              "File " + path + " is damaged: driver " + std::to_string(entryNumber) + " is too long!");
}

// Components.
inline constexpr Text kRegisterError{"寄存器出现错误", "Register error"};
// Fixed texts of component errors, with no number or path in them.
inline constexpr Text kSortError{"排序出错", "Sort error"};
// For a bitmap file that could not be opened or read as one.
inline constexpr Text kBitmapOpenError{"打开位图出错!!!", "Error opening the bitmap!!!"};
// The 192 x 64 limit here is the same one JsonPictureTooLarge and PictureSizeWrong state.
inline constexpr Text kBitmapTooLarge{"位图尺寸太大!!!(最大象素范围：192 X 64)",
                                      "The bitmap is too large!!! (at most 192 x 64 pixels)"};
// A bitmap file that ends before the pixel data its header promises.
inline std::string BitmapTruncated(size_t expected, size_t actual) {
  // Both counts are in bytes: expected from the header, actual from the file's length, e.g. "4096
  // bytes expected, only 1000 present!".
  return Pick("位图文件不完整: 应有" + std::to_string(expected) + "字节, 只有" + std::to_string(actual) + "字节!",
              "The bitmap file is incomplete: " + std::to_string(expected) + " bytes expected, only " +
                  std::to_string(actual) + " present!");
}
// What is wrong with the header of a picture, for JsonPictureHeaderInvalid
// and the old project import.
inline std::string PictureHeaderSizeWrong(long long size) {
  // The English reasons are lower case with no end mark, as JsonPictureHeaderInvalid puts them in
  // parentheses; a size of 12 reads "bitmap header size 12, expected 40".
  return Pick("位图头长度为" + std::to_string(size) + ", 应为40",
              "bitmap header size " + std::to_string(size) + ", expected 40");
}
inline std::string PictureBitsWrong(long long bits) {
  // The English form opens with the number itself, the Chinese with "每像素" ahead of it.
  return Pick("每像素" + std::to_string(bits) + "位, 应为1位", std::to_string(bits) + " bits per pixel, expected 1");
}
inline std::string PictureCompressed(long long compression) {
  // `compression` is the number read from the header, shown unchanged.
  return Pick("位图经过压缩(压缩方式" + std::to_string(compression) + ")",
              "compressed bitmap (compression " + std::to_string(compression) + ")");
}
inline std::string PictureSizeWrong(long long width, long long height) {
  // The size text is built once and shared by both language forms.
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  // Width and height are long long so even impossible values from a damaged header print as read,
  // e.g. "picture of 0 x 70 dots, expected 1..192 x 1..64".
  return Pick("图片为" + size + "点, 应为1..192 x 1..64", "picture of " + size + " dots, expected 1..192 x 1..64");
}
inline std::string PictureDataSizeWrong(long long size, long long expected) {
  // `size` is the data length the header gives and `expected` the one the dimensions call for.
  return Pick("图像数据长度为" + std::to_string(size) + ", 应为" + std::to_string(expected),
              "image size " + std::to_string(size) + ", expected " + std::to_string(expected));
}
// A project file that ends early or holds impossible counts; `what` says
// where the reading stopped.
inline std::string DamagedProjectFile(const std::string& what) {
  // `what` is appended unchanged after the picked prefix, so it must already be in the chosen
  // language.
  return Pick("工程文件已损坏: ", "damaged project file: ") + what;
}
// pv570 info --image on a file that is no download image.
inline std::string NotAnImage(const std::string& path, const std::string& reason) {
  // `reason` is one of the texts below or another lower-case reason, put after the colon.
  return Pick("文件" + path + "不是画面数据: " + reason, "File " + path + " is not screen data: " + reason);
}
inline std::string ImageShorterThanHeader(size_t bytes) {
  // The 48-byte header is the least a file must hold to be looked at as an image at all.
  return Pick("只有" + std::to_string(bytes) + "字节, 不足48字节的文件头",
              "only " + std::to_string(bytes) + " bytes, less than the 48-byte header");
}
inline std::string ImageTooLong(size_t bytes) {
  // 32767 bytes is the most screen data may hold, as ImageBytes also states.
  return Pick("共" + std::to_string(bytes) + "字节, 画面数据最多32767字节",
              std::to_string(bytes) + " bytes, while screen data hold at most 32767 bytes");
}
// The two marks are named by their bytes together with the state each one stands for.
inline constexpr Text kImageMarkMissing{"首两字节既不是ff ff(已编译)也不是5a a5(已下载)",
                                        "the first two bytes are neither ff ff (compiled) nor 5a a5 (downloaded)"};
// The address given here is the one bytes 6 and 7 must hold, as the message itself states.
inline constexpr Text kImageDataAddressWrong{"第6、7字节的数据起始地址不是0x8030",
                                             "the data start address in bytes 6 and 7 is not 0x8030"};
// pv570 info --image: the regions of an image, and what in a damaged image
// does not add up (addresses as "0x8000").
inline constexpr Text kRegionHeader{"文件头", "header"};
// These region names are passed as `region` into RegionOutside and RegionNotWhole below, and into
// the image map.
inline constexpr Text kRegionLampGlyphs{"指示灯字模", "lamp glyphs"};
inline constexpr Text kRegionKeyGlyphs{"按键符号字模", "key-symbol glyphs"};
inline constexpr Text kRegionChineseGlyphs{"汉字字模", "Chinese glyphs"};
inline constexpr Text kRegionAsciiGlyphs{"ASCII字模", "ASCII glyphs"};
inline constexpr Text kRegionPictures{"图片数据", "picture data"};
inline constexpr Text kRegionScreenTable{"画面表", "screen table"};
inline constexpr Text kRegionDirectory{"部件目录", "component directory"};
inline constexpr Text kRegionRecords{"部件记录", "component records"};
inline constexpr Text kRegionDynamicText{"动态文本块", "dynamic text block"};
inline constexpr Text kRegionAlarmList{"报警列表", "alarm list"};
// For a kind code that has no name of its own; the number is shown so the code can still be looked
// up.
inline std::string UnknownKind(int kind) { return Pick("类型" + std::to_string(kind), "kind " + std::to_string(kind)); }
inline std::string ScreenTableCut(size_t read, size_t screens) {
  // `read` screens were read of `screens` in all: ScreenTableCut(3, 5) reads "the screen table
  // ends outside the image after 3 of 5 screens".
  return Pick("画面表读到第" + std::to_string(read) + "个画面(共" + std::to_string(screens) + "个)时超出画面数据",
              "the screen table ends outside the image after " + std::to_string(read) + " of " +
                  std::to_string(screens) + " screens");
}
// Names the screen whose directory runs past the end of the image.
inline std::string DirectoryCut(int screen) {
  return Pick(std::to_string(screen) + "号画面" + "的部件目录超出画面数据",
              "the directory of screen " + std::to_string(screen) + " ends outside the image");
}
// `kind` as ImageKindName gives it.
inline std::string RecordKindUnknown(const std::string& kind, const std::string& address, int screen) {
  // The Chinese form puts the screen and address first and the kind in parentheses at the end; the
  // English leads with the kind.
  return Pick(std::to_string(screen) + "号画面" + "位于" + address + "的记录类型未知(" + kind + ")",
              "the " + kind + " record at " + address + " of screen " + std::to_string(screen) +
                  " has an unknown kind");
}
// Same three parts as RecordKindUnknown, for a record whose bytes run past the image.
inline std::string RecordOutside(const std::string& kind, const std::string& address, int screen) {
  return Pick(std::to_string(screen) + "号画面" + "位于" + address + "的" + kind + "记录超出画面数据",
              "the " + kind + " record at " + address + " of screen " + std::to_string(screen) +
                  " lies outside the image");
}
// `start` and `end` are addresses already formatted as strings, in the "0x8000" form the comment
// above gives.
inline std::string RegionOutside(const std::string& region, const std::string& start, const std::string& end) {
  return Pick(region + "(" + start + "至" + end + ")超出画面数据",
              "the " + region + " (" + start + " to " + end + ") do not fit the image");
}
// `unit` is the size of one item; with 2 the English reads "not a whole number of 2-byte items".
inline std::string RegionNotWhole(const std::string& region, size_t unit) {
  return Pick(region + "不是整数个" + std::to_string(unit) + "字节的项",
              "the " + region + " are not a whole number of " + std::to_string(unit) + "-byte items");
}
// With no alarm list the image must end exactly at the address set aside for one; this says where
// it was expected to end.
inline std::string ImageEndsElsewhere(const std::string& alarmListAddress) {
  return Pick("画面数据没有报警列表, 却不在报警列表地址" + alarmListAddress + "处结束",
              "the image does not end at the alarm list address " + alarmListAddress +
                  " although it has no alarm list");
}
// Both ends are preformatted addresses, so the two can be compared by eye.
inline std::string AlarmTextsEndElsewhere(const std::string& textsEnd, const std::string& imageEnd) {
  return Pick("报警文本结束于" + textsEnd + ", 画面数据结束于" + imageEnd,
              "the alarm list's texts end at " + textsEnd + ", the image at " + imageEnd);
}
// A character outside ASCII and GB2312: the panel's fonts have no glyph for
// it. `character` is its UTF-8 form, `gbkHex` its bytes ("0x8140").
inline std::string CharacterNotOnPanel(const std::string& character, const std::string& gbkHex) {
  // The character appears twice: as text and as the bytes `gbkHex` gives.
  return Pick("面板无法显示字符“" + character + "”(" + gbkHex + ")!",
              "The panel cannot show the character “" + character + "” (" + gbkHex + ")!");
}
// Records give a text's length in one byte: a longer text cannot be sent.
inline std::string TextTooLong(const std::string& textStart, size_t bytes, size_t limit) {
  // `textStart` is the start of the text, so a long text can be recognised without being printed
  // whole; `bytes` is its length and `limit` the most one byte can count.
  return Pick("文字“" + textStart + "”共" + std::to_string(bytes) + "字节, 超过上限" + std::to_string(limit) + "字节!",
              "The text “" + textStart + "” has " + std::to_string(bytes) + " bytes, more than the limit of " +
                  std::to_string(limit) + " bytes!");
}
// A text typed into a page field longer than the field holds (a Chinese
// character counts 2 bytes): the keystroke is refused.
inline std::string TextFieldFull(size_t limit) {
  // The Chinese note about two bytes a character is in both forms, so a limit of 20 reads "A text
  // holds at most 20 bytes (a Chinese character takes 2)!".
  return Pick("文字最多" + std::to_string(limit) + "字节(一个汉字占2字节)!",
              "A text holds at most " + std::to_string(limit) + " bytes (a Chinese character takes 2)!");
}
// A function key whose key number (from a damaged project) names no key.
inline std::string KeyNumberInvalid(int number) {
  // The number is shown as read, whatever it is, so the damaged value can be found.
  return Pick("功能键的键号" + std::to_string(number) + "不存在!",
              "Function key number " + std::to_string(number) + " does not exist!");
}
// A dynamic text (from a hand-made file) with more rows in use than the panel takes.
inline std::string DynamicTextTooManyRows(size_t rows, size_t limit) {
  // `rows` counts the rows in use and `limit` the most the panel takes.
  return Pick("动态文字共有" + std::to_string(rows) + "行, 超过上限" + std::to_string(limit) + "行!",
              "The dynamic text has " + std::to_string(rows) + " rows, more than the limit of " +
                  std::to_string(limit) + "!");
}

// Screens.
inline std::string ScreenTitle(int number) {
  // Used inside many messages below; the Chinese reads "3号画面", the English "Screen 3".
  return Pick(std::to_string(number) + "号画面", "Screen " + std::to_string(number));
}
inline std::string ScreenExists(int number) {
  // A statement, while ScreenExistsReplace below asks a yes-or-no question about the same case.
  return Pick(std::to_string(number) + "号画面已存在", "Screen " + std::to_string(number) + " already exists");
}
inline std::string ScreenExistsReplace(int number) {
  // Ends in a question so the editor can offer a replace choice.
  return Pick(std::to_string(number) + "号画面已经存在，要替换吗?",
              "Screen " + std::to_string(number) + " already exists. Replace it?");
}
inline std::string ConfirmDeleteScreen(int number) {
  // Asked before a screen is deleted; the number names which one.
  return Pick("确实要删除" + std::to_string(number) + "号画面吗?",
              "Do you really want to delete screen " + std::to_string(number) + "?");
}
// A screen description longer than the screen dialog takes (from a hand-made file).
inline std::string DescriptionTooLong(int screen, size_t bytes, size_t limit) {
  // Both forms begin with ScreenTitle, so the screen reads in the chosen language in either one.
  return Pick(ScreenTitle(screen) + ": 画面描述共" + std::to_string(bytes) + "字节, 超过上限" + std::to_string(limit) +
                  "字节!",
              ScreenTitle(screen) + ": the description has " + std::to_string(bytes) +
                  " bytes, more than the limit of " + std::to_string(limit) + " bytes!");
}
// For a copy whose target screen number is the current one.
inline constexpr Text kCopySameScreen{"复制画面号和当前画面号相同!!!",
                                      "The screen to copy to is the current screen!!!"};

// Download.
inline constexpr Text kDownloadCaption{"下载画面数据", "Download screen data"};
// The panel's capacity is exceeded; GaugeText and GaugeDetail below show by how much.
inline constexpr Text kImageTooLarge{"画面数据容量超过上限！", "The screen data exceed the panel's capacity!"};
// A recovery copy left by an editor that ended without saving.
inline std::string RecoveryQuestion(const std::string& name) {
  // Lines are split by \n: first the situation, then one line for each of the three answers, in
  // the same order in both languages.
  return Pick("工程" + name + "上次未保存就意外关闭了。\n恢复: 打开未保存的修改\n丢弃: 删除这些修改\n以后再说: 保留它们, 下次启动时再问",
              "Project " + name + " was closed unexpectedly without being saved.\n"
                  "Recover: open the unsaved changes\nDiscard: delete them\nLater: keep them and ask at the next start");
}
// The recovery folder cannot take copies: said once, the editor goes on.
inline std::string RecoveryNotWritten(const std::string& reason) {
  // `reason` comes after the colon as it is given; the message is shown once and the editor goes
  // on.
  return Pick("无法保存恢复副本, 意外关闭时未保存的修改将会丢失: " + reason,
              "No recovery copy can be kept; unsaved changes would be lost if the editor ended unexpectedly: " + reason);
}
// The image gauge of the editor's status bar.
inline constexpr Text kGaugeTooLarge{"画面数据超过上限!", "The screen data exceed the limit!"};
// For a project the gauge cannot measure, because it cannot be compiled.
inline constexpr Text kGaugeRefused{"画面数据无法编译", "The screen data cannot be compiled"};
// `capacity` must not be zero, since the percent divides by it.
inline std::string GaugeText(size_t image, size_t capacity, size_t driver) {
  // Reads "used/capacity" in bytes, e.g. "12345/32767".
  const std::string used = std::to_string(image) + "/" + std::to_string(capacity);
  // Whole percent, cut down not rounded: 12345 × 100 / 32767 gives 37, so "37%". An image over the
  // capacity shows more than 100%.
  const std::string percent = std::to_string(image * 100 / capacity) + "%";
  // The driver's size is shown apart from the screens, in its own bytes, and is not part of the
  // percentage.
  return Pick("画面 " + used + " 字节 (" + percent + ")  驱动 " + std::to_string(driver) + " 字节",
              "Screens " + used + " bytes (" + percent + ")  Driver " + std::to_string(driver) + " bytes");
}
// The longer form of GaugeText, with one decimal in the percentage; `capacity` must not be zero
// here either.
inline std::string GaugeDetail(size_t image, size_t capacity, size_t driver) {
  // Tenths of a percent by integer division: 12345 × 1000 / 32767 is 376, cut down not rounded.
  const size_t tenths = image * 1000 / capacity;
  // The tenths are split into whole and decimal parts: 376 becomes "37.6%". Below 10 tenths the
  // whole part is 0, e.g. "0.4%".
  const std::string percent = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
  return Pick("画面数据共" + std::to_string(image) + "字节, 占面板容量" + std::to_string(capacity) + "字节的" +
                  percent + "; 驱动程序" + std::to_string(driver) + "字节",
              "The screen data take " + std::to_string(image) + " bytes, " + percent + " of the panel's " +
                  std::to_string(capacity) + " bytes; the driver takes " + std::to_string(driver) + " bytes");
}
// Asked in the editor before a download whose register limits were entered wrongly.
inline constexpr Text kLimitWarning{"寄存器原始数据上下限输入有误，取消下载吗?",
                                    "The raw data limits of a register are entered wrongly. Cancel the download?"};
// The command line's side of that question.
inline constexpr Text kRepairsHeading{"以下数值按修正后的值写入画面数据(工程文件不变):",
                                      "These values go into the screen data repaired (the project file is unchanged):"};
// Ends in a space so the answer is typed on the same line; Y cancels and n sends the repaired
// values.
inline constexpr Text kLimitAnswerHint{"[Y/n] (Y: 取消下载, n: 按修正后的值下载) ",
                                       "[Y/n] (Y: cancel the download, n: download the repaired values) "};
// Printed when --yes answers the question without asking.
inline constexpr Text kLimitSendingRepaired{"--yes: 按修正后的值下载", "--yes: downloading the repaired values"};
// Printed when the download stops at the question; it tells the user how to send anyway.
inline constexpr Text kLimitNotSent{"未下载; 加--yes则按修正后的值下载",
                                    "Not downloaded; add --yes to download the repaired values"};
// A font file whose length is not that of its glyph table.
inline std::string FontFileWrongSize(const std::string& path, size_t actual, size_t expected) {
  // `expected` is the length of the font's glyph table; e.g. "it has 1000 bytes instead of 2048!".
  return Pick("文件" + path + "已损坏: 长度为" + std::to_string(actual) + "字节, 应为" + std::to_string(expected) +
                  "字节!",
              "File " + path + " is damaged: it has " + std::to_string(actual) + " bytes instead of " +
                  std::to_string(expected) + "!");
}
// Bytes (q, w) outside the GB2312 rows and cells 0xA1..0xFE: the font has no glyph for them.
inline std::string NoChineseGlyph(unsigned char q, unsigned char w) {
  // Upper-case digits, indexed by each four-bit half of a byte.
  constexpr const char* hex = "0123456789ABCDEF";
  // High half then low half of q, then of w: q = 0xB0, w = 0xA1 give "0xB0A1".
  const std::string code = std::string("0x") + hex[q >> 4] + hex[q & 15] + hex[w >> 4] + hex[w & 15];
  return Pick("字库中没有字符" + code + "的字形!", "The font has no glyph for character " + code + "!");
}

// The alarm list header counts its texts in one byte.
inline std::string AlarmTextsOverLimit(size_t texts) {
  // Worded without a subject, so AlarmListTooLong's Chinese can put "报警列表" in front of it.
  return Pick("共有" + std::to_string(texts) + "条报警内容, 超过上限255条!",
              std::to_string(texts) + " alarm texts, more than the limit of 255!");
}
inline std::string AlarmListTooLong(size_t texts) {
  // The Chinese form leans on AlarmTextsOverLimit, which makes its own choice of language; the
  // result is in Chinese exactly when Pick takes that form. The English is written out whole,
  // because the shorter English would not read after "The alarm list".
  return Pick("报警列表" + AlarmTextsOverLimit(texts),
              "The alarm list has " + std::to_string(texts) + " texts, more than the limit of 255!");
}
// The labels of the component kinds, as the 部件 menu names them (kind 1..8).
inline const char* ComponentKindLabel(int kind) {
  // Entry 0 is the general word for a component and serves as the fallback; entries 1 to 8 follow
  // the kind numbers.
  static constexpr Text labels[] = {{"部件", "Component"},         {"文本", "Text"},
                                    {"寄存器", "Register"},        {"指示灯", "Indicator light"},
                                    {"功能键", "Function key"},    {"图片", "Picture"},
                                    {"棒状图", "Bar graph"},       {"趋势图", "Trend graph"},
                                    {"动态文本", "Dynamic text"}};
  // Any kind outside 1..8, zero and negatives included, gets entry 0: kind 9 gives "Component".
  // The Text element is returned through its conversion to const char*.
  return labels[kind >= 1 && kind <= 8 ? kind : 0];
}
// Where a compile stopped: a component (position counted from 1 in the
// screen's list) or the alarm list, in front of the reason.
inline std::string ComponentPlace(int screen, size_t position, int kind) {
  // ComponentPlace(2, 3, 4) reads "Screen 2, component 3 (Indicator light)" in English and
  // "2号画面第3个指示灯" in Chinese.
  return Pick(ScreenTitle(screen) + "第" + std::to_string(position) + "个" + ComponentKindLabel(kind),
              ScreenTitle(screen) + ", component " + std::to_string(position) + " (" + ComponentKindLabel(kind) +
                  ")");
}
// The place and the reason are joined by ": " with no language choice of its own; `reason` must
// already be in the chosen language.
inline std::string InComponent(int screen, size_t position, int kind, const std::string& reason) {
  return ComponentPlace(screen, position, kind) + ": " + reason;
}
// The alarm list's counterpart of InComponent: a picked prefix and the reason after it.
inline std::string InAlarmList(const std::string& reason) { return Pick("报警列表: ", "Alarm list: ") + reason; }
// The screen table counts a screen's components in one byte.
inline std::string ComponentsOverLimit(size_t count) {
  // Without the screen, so TooManyComponents's Chinese can put ScreenTitle in front of it.
  return Pick("共有" + std::to_string(count) + "个部件, 超过上限255个!",
              std::to_string(count) + " components, more than the limit of 255!");
}
inline std::string TooManyComponents(int screen, size_t count) {
  // As in AlarmListTooLong, the Chinese is built from ComponentsOverLimit and the English is
  // written out whole.
  return Pick(ScreenTitle(screen) + ComponentsOverLimit(count),
              ScreenTitle(screen) + " has " + std::to_string(count) + " components, more than the limit of 255!");
}
// A damaged project: the kind code read from the file is not the class's.
inline std::string KindCodeMismatch(int kind) {
  // For a project whose stored kind code does not belong to the class being read.
  return Pick("部件类型码" + std::to_string(kind) + "与部件不符, 工程文件已损坏!",
              "Component kind code " + std::to_string(kind) +
                  " does not match the component; the project file is damaged!");
}
// The accepted range (0..9999) is written into the message itself.
inline std::string PasswordOutOfRange(int password) {
  return Pick("口令" + std::to_string(password) + "超出范围(0..9999)!",
              "Password " + std::to_string(password) + " is out of range (0..9999)!");
}
// The range 0..10 matches the 11 entries of kSaverTimes below, one index for each choice.
inline std::string SaverTimeOutOfRange(int index) {
  return Pick("屏幕保护时间序号" + std::to_string(index) + "超出范围(0..10)!",
              "Screen saver time index " + std::to_string(index) + " is out of range (0..10)!");
}
// A settings index past the end of the list it picks from (baud rates,
// data bits, ...): the panel would read another choice, or none.
inline std::string SettingIndexOutOfRange(const std::string& field, int index, size_t listSize) {
  // An empty list has no last index: computing listSize - 1 on a size_t of 0 would wrap around, so
  // the range is left empty and the message names the empty list instead.
  const std::string range = listSize == 0 ? std::string() : "(0.." + std::to_string(listSize - 1) + ")";
  // A list of 3 gives "(0..2)"; a list of 0 gives "(the list is empty)". `field` names which
  // setting it was.
  return Pick("工程设置" + field + "的序号" + std::to_string(index) + "超出列表范围" +
                  (listSize == 0 ? std::string("(列表为空)") : range) + "!",
              "Project setting " + field + ": index " + std::to_string(index) + " is outside the list " +
                  (listSize == 0 ? std::string("(the list is empty)") : range) + "!");
}
// A component whose position lies off the panel's 192 x 64 dots: its record
// holds each coordinate in one byte.
inline std::string PositionOffPanel(long long x, long long y) {
  // Coordinates are long long so values far beyond a byte, or negative, print as they are, e.g.
  // "Position (200, 10) is off the display (0..191, 0..63)!".
  const std::string at = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return Pick("位置" + at + "超出显示屏范围(0..191, 0..63)!",
              "Position " + at + " is off the display (0..191, 0..63)!");
}
// A value the download sends other than the project holds it (limits and
// scales entered the wrong way round, start-up and saver screens that name
// no screen).
inline std::string ValueRepaired(const std::string& field, long long oldValue, long long newValue) {
  // `field` comes first as given; ValueRepaired("Low limit", 100, 10) reads "Low limit changed
  // from 100 to 10".
  return Pick(field + "由" + std::to_string(oldValue) + "改为" + std::to_string(newValue),
              field + " changed from " + std::to_string(oldValue) + " to " + std::to_string(newValue));
}
inline std::string SettingRepaired(const std::string& field, long long oldValue, long long newValue) {
  // The same repair with a "Project settings: " prefix, for values that belong to no component.
  return Pick("工程设置: ", "Project settings: ") + ValueRepaired(field, oldValue, newValue);
}
// The records did not add up to the addresses given to them: nothing is sent.
inline constexpr Text kImageAddressMismatch{"画面数据地址计算出错, 未生成画面数据!",
                                            "The screen data addresses do not add up; no screen data were made!"};

// The project check: what a download would refuse (errors) and what it
// would send repaired or the panel would show wrongly (warnings).
inline constexpr Text kSeverityError{"错误", "Error"};
// Together with kSeverityError, the two severities the project check gives its findings.
inline constexpr Text kSeverityWarning{"警告", "Warning"};
// `text` counted from 1.
inline std::string AlarmTextPlace(size_t text) {
  // Counted from 1 as the comment says; AlarmTextPlace(5) reads "Alarm list, text 5".
  return Pick("报警列表第" + std::to_string(text) + "条", "Alarm list, text " + std::to_string(text));
}
// The place named for findings that concern the project settings rather than a screen.
inline constexpr Text kInSettings{"工程设置", "Project settings"};
// A warning, not an error: the component is still sent, only shown cut off.
inline constexpr Text kOutsideCanvas{"部件超出显示屏, 面板上显示不全!",
                                     "The component extends past the display; the panel shows it cut off!"};
// A text the records can carry but the panel cannot show whole.
inline std::string TextOverPanelLimit(const std::string& textStart, size_t bytes, size_t limit) {
  // The warning counterpart of TextTooLong: the same numbers, but the text still fits the records
  // and is only shown cut off.
  return Pick("文字“" + textStart + "”共" + std::to_string(bytes) + "字节, 超过上限" + std::to_string(limit) +
                  "字节, 面板上显示不全!",
              "The text “" + textStart + "” has " + std::to_string(bytes) + " bytes, more than the limit of " +
                  std::to_string(limit) + " bytes; the panel shows it cut off!");
}
// The Chinese uses ScreenTitle, while the English writes the number plainly, to read "Jumps to
// screen 7".
inline std::string KeyJumpNoScreen(int screen) {
  return Pick("跳转至" + ScreenTitle(screen) + ", 该画面不存在!",
              "Jumps to screen " + std::to_string(screen) + ", which does not exist!");
}
// For a screen's page-up link that names no screen in the project.
inline std::string UpScreenMissing(int screen) {
  return Pick("上翻画面" + std::to_string(screen) + "不存在!",
              "Page-up screen " + std::to_string(screen) + " does not exist!");
}
// The page-down counterpart of UpScreenMissing.
inline std::string DownScreenMissing(int screen) {
  return Pick("下翻画面" + std::to_string(screen) + "不存在!",
              "Page-down screen " + std::to_string(screen) + " does not exist!");
}
// The size of the image a download would send.
inline std::string ImageBytes(size_t bytes) {
  // The limit is written into the text, so the reader can compare at once.
  return Pick("画面数据共" + std::to_string(bytes) + "字节(上限32767字节)",
              "Screen data: " + std::to_string(bytes) + " bytes (limit 32767 bytes)");
}
// A project with errors: the size of the image without what is at fault, or
// why none can be told.
inline std::string ImageBytesWithoutFaults(size_t bytes) {
  // For a project with errors: the size counted without the parts at fault.
  return Pick("不计出错的部分, 画面数据共" + std::to_string(bytes) + "字节(上限32767字节)",
              "Screen data without the parts at fault: " + std::to_string(bytes) + " bytes (limit 32767 bytes)");
}
// Used where the settings themselves keep any size from being worked out; NoImageSize below takes
// another reason.
inline constexpr Text kNoImageSizeSettings{"工程设置有错, 无法计算画面数据的大小",
                                           "The size of the screen data is unknown: the project settings are at fault"};
// `reason` comes after the colon, in the chosen language.
inline std::string NoImageSize(const std::string& reason) {
  return Pick("无法计算画面数据的大小: ", "The size of the screen data is unknown: ") + reason;
}
// Only the English changes number: 1 gives "1 error, 1 warning", 0 and 2 give "0 errors, 2
// warnings". Chinese has no plural.
inline std::string CheckSummary(size_t errors, size_t warnings) {
  return Pick(std::to_string(errors) + "个错误, " + std::to_string(warnings) + "个警告",
              std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") + std::to_string(warnings) +
                  (warnings == 1 ? " warning" : " warnings"));
}
// Printed in place of a summary when the check finds nothing.
inline constexpr Text kCheckClean{"未发现问题", "No problems found"};

// The address list: every PLC address the project reads or writes.
inline constexpr Text kColumnScreen{"画面", "Screen"};
// Column headings of the address list and of the check output.
inline constexpr Text kColumnComponent{"部件", "Component"};
inline constexpr Text kColumnPosition{"位置", "Position"};
inline constexpr Text kColumnStation{"局号", "Station"};
inline constexpr Text kColumnArea{"类型", "Type"};
inline constexpr Text kColumnAddress{"地址", "Address"};
inline constexpr Text kColumnSubAddress{"子地址", "Sub-address"};
inline constexpr Text kColumnBit{"偏移", "Bit"};
inline constexpr Text kColumnCount{"个数", "Count"};
inline constexpr Text kColumnParameter{"子类型", "Subtype"};
inline constexpr Text kColumnAccess{"读写", "Access"};
inline constexpr Text kColumnSeverity{"级别", "Severity"};
inline constexpr Text kColumnProblem{"问题", "Problem"};
// Access values for the column above: read, write, or both.
inline constexpr Text kAccessRead{"读", "Read"};
inline constexpr Text kAccessWrite{"写", "Write"};
inline constexpr Text kAccessReadWrite{"读写", "Read/write"};
// Owner names used in the component column for addresses that belong to no component.
inline constexpr Text kAlarmListOwner{"报警列表", "Alarm list"};
inline constexpr Text kControlRegisterOwner{"控制寄存器", "Control register"};

// Serial download link.
inline constexpr Text kDownloading{"正在下载画面数据......", "Downloading screen data..."};
// The Chinese label is spaced out; the English has no spaces in it.
inline constexpr Text kCancelButton{"取   消", "Cancel"};
inline constexpr Text kConfirmCancelDownload{"确实要取消下载吗?", "Do you really want to cancel the download?"};
// Link failures: waiting too long, resending too often.
inline constexpr Text kLinkTimeout{"延时越界", "Timeout exceeded"};
inline constexpr Text kLinkRetryLimit{"重发次数越界", "Too many retries"};
// The panel refused one frame more than 8 times (the old tool showed an empty box).
inline constexpr Text kLinkTooManyRefusals{"拒收次数越界", "Too many refusals"};
// For a reply from the panel that does not fit what was sent.
inline constexpr Text kWrongReply{"返回信息错误!", "Wrong reply from the panel!"};
inline constexpr Text kHardwareDriverFailed{"打口文件失败!", "Failed to open the file!"};
// The caption kNoAnswerCaption below goes with this text.
inline constexpr Text kNoAnswer{"通讯无响应!!!", "No response from the panel!!!"};
inline constexpr Text kNoAnswerCaption{"PV570 下位机无响应", "PV570 panel not responding"};
// The general result of a transfer that did not complete.
inline constexpr Text kLinkFailed{"本次通信失败!!!", "The transfer failed!!!"};
// The command line while the panel is silent: on a terminal it waits until
// the panel answers or the user gives up; otherwise it gives up after a
// while, since nobody is there to do so.
// The panel runs another driver: it goes first, before the screen data.
inline std::string DriverGoesFirst(size_t bytes) {
  // `bytes` is the driver's size, told before it is sent ahead of the screen data.
  return Pick("下位机需要协议驱动: 先发送驱动" + std::to_string(bytes) + "字节",
              "The panel needs the protocol driver: sending the driver first, " + std::to_string(bytes) + " bytes");
}
// For a terminal, where the wait lasts until the panel answers or the user presses Ctrl-C.
inline constexpr Text kNoAnswerWaiting{"正在等待下位机应答, 按Ctrl-C放弃",
                                       "Waiting for the panel to answer; press Ctrl-C to give up"};
// `seconds` comes in already formatted, e.g. "60", so fractions can be shown as the caller
// chooses.
inline std::string NoAnswerGivingUpAfter(const std::string& seconds) {
  return Pick("等待下位机应答, " + seconds + "秒后仍无应答则放弃",
              "Waiting for the panel to answer; giving up after " + seconds + " seconds of silence");
}
// Said when the wait set by NoAnswerGivingUpAfter has run out.
inline std::string NoAnswerWithin(const std::string& seconds) {
  return Pick("下位机" + seconds + "秒内无应答", "The panel did not answer within " + seconds + " seconds");
}
// `given` is shown as typed, so a wait that is not a number at all can be reported too.
inline std::string WaitOutOfRange(const std::string& given) {
  return Pick("等待时间" + given + "无效: 应为0到86400秒",
              "Invalid wait time " + given + ": it must be 0 to 86400 seconds");
}
// `imageBytes` is the size of the screen data sent.
inline std::string DownloadDone(size_t imageBytes) {
  return Pick("下载完成!画面数据共" + std::to_string(imageBytes) + "字节",
              "Download complete! Screen data: " + std::to_string(imageBytes) + " bytes");
}
// The serial device is named as the system knows it (/dev/ttyUSB0).
inline std::string PortOpenError(const std::string& device) {
  // The device is named as the system knows it.
  return Pick("无法打开通信口" + device + "!", "Cannot open serial port " + device + "!");
}
// A hint for when the port cannot be opened for lack of permission, naming the group to join.
inline constexpr Text kPortPermissionHint{
    "当前用户没有使用通信口的权限: 请把用户加入dialout组, 重新登录后再试",
    "The current user may not use serial ports: add the user to the dialout group, log in again and retry"};
// A hint for a port that another program holds open.
inline constexpr Text kPortBusyHint{"通信口正被其他程序使用", "Another program is using the serial port"};
// The editor's download when no serial port is present or chosen.
inline constexpr Text kNoPortChosen{
    "未选择通信口: 请先用“选择通信口(C)...”选择下位机所接的通信口",
    "No serial port chosen: first choose the port the panel is connected to with “Select Port (C)...”"};
// A read or write failing on a port that did open.
inline std::string PortIoError(const std::string& device) {
  return Pick("通信口" + device + "读写出错!", "Read or write error on serial port " + device + "!");
}
// The panel simulator's stand-in for a serial cable.
inline constexpr Text kPseudoTerminalError{"无法创建虚拟通信口!", "Cannot create the virtual serial port!"};
// Names the file and line of a faulty link configuration entry, with `text` saying what is wrong.
inline std::string LinkConfigError(const std::string& path, int line, const std::string& text) {
  return Pick("文件" + path + "第" + std::to_string(line) + "行有误: " + text,
              "Error in file " + path + ", line " + std::to_string(line) + ": " + text);
}

// Old project import.
inline constexpr Text kOldFileInvalid{"文件格式非法!", "Invalid file format!"};
// ImportDoneAt below puts the written path on the next line after this text.
inline constexpr Text kImportDone{"旧工程导入成功!", "The old project was imported!"};
// The import never replaces a project without asking.
inline std::string FileExists(const std::string& path) {
  // Shared by ImportTargetExists and ReplaceNeedsForce, so both say it in the same words.
  return Pick("文件" + path + "已存在!", "File " + path + " already exists!");
}
// Kept as its own name for the import, though it says exactly what FileExists says.
inline std::string ImportTargetExists(const std::string& path) { return FileExists(path); }
inline constexpr Text kImportCaption{"导入旧工程", "Import old project"};
// The editor's form: it asks, where the command line needs --force instead.
inline std::string ImportReplaceQuestion(const std::string& path) {
  return Pick("文件" + path + "已存在, 要替换吗?", "File " + path + " already exists. Replace it?");
}
// Where the converted project was written.
inline std::string ImportDoneAt(const std::string& path) { return std::string(kImportDone) + "\n" + path; }

// The command line. An output that is one of the inputs would destroy what
// was read; an existing project is replaced only when the user says so.
inline std::string OutputIsInput(const std::string& output, const std::string& input) {
  // Both names are shown, since the output may reach the input under another name.
  return Pick("输出文件" + output + "就是输入文件" + input + ", 不能覆盖!",
              "The output file " + output + " is the input file " + input + "; it cannot be overwritten!");
}
inline std::string ReplaceNeedsForce(const std::string& path) {
  // FileExists's text followed by the hint: "File out.kdp already exists! (add --force to replace
  // it)". Both parts are picked in the same language.
  return FileExists(path) + Pick(" (加--force替换)", " (add --force to replace it)");
}
// A fixed text, for when writing to standard output fails.
inline constexpr Text kStandardOutputError{"写入标准输出时出错!", "Error writing to standard output!"};
inline std::string UnknownCommand(const std::string& name, const std::string& commands) {
  // The command line's parse error reporter passes the word it did not understand and the command
  // names joined by ", ".
  return Pick("未知命令" + name + "! 可用命令: " + commands, "Unknown command " + name + "! Commands: " + commands);
}
inline std::string MissingCommand(const std::string& commands) {
  // Given when no word of the command line names a command; `commands` is the same list as for
  // UnknownCommand.
  return Pick("缺少命令! 可用命令: ", "A command is missing! Commands: ") + commands;
}
// Names a folder that output cannot be written into.
inline std::string FolderNotWritable(const std::string& path) {
  return Pick("文件夹" + path + "不可写!", "Folder " + path + " is not writable!");
}

// What the commands print besides the messages above.
inline std::string CliWarning(const std::string& text) { return Pick("警告: ", "warning: ") + text; }
// Printed on standard output after a command has written its file, as the table command does for
// both export and apply.
inline std::string Wrote(const std::string& path) { return Pick("已写入", "wrote ") + path; }
inline std::string ProjectCreated(const std::string& path, int protocol, const std::string& protocolName) {
  // `protocolName` goes in parentheses after the code, e.g. "protocol 5 (NAME), one empty screen".
  return Pick("已创建" + path + ": 协议" + std::to_string(protocol) + " (" + protocolName + "), 一个空画面",
              "created " + path + ": protocol " + std::to_string(protocol) + " (" + protocolName +
                  "), one empty screen");
}
// `percent` is the share of the panel's capacity, as "12.3".
inline std::string CompileSummary(const std::string& path, size_t screens, size_t components, size_t lampGlyphs,
                                  size_t keyGlyphs, size_t chineseGlyphs, size_t asciiGlyphs, size_t bytes,
                                  const std::string& percent, size_t capacity) {
  // A short helper so the many counts read compactly.
  auto n = [](size_t value) { return std::to_string(value); };
  // The four glyph counts are listed in a fixed order (lamp, key, Chinese, ASCII), then the total
  // bytes and the share of the capacity.
  return Pick("已写入" + path + ": " + n(screens) + "个画面, " + n(components) + "个部件, 字形: 指示灯" +
                  n(lampGlyphs) + " + 按键" + n(keyGlyphs) + " + 汉字" + n(chineseGlyphs) + " + ASCII " +
                  n(asciiGlyphs) + ", 共" + n(bytes) + "字节(占" + n(capacity) + "的" + percent + "%)",
              "wrote " + path + ": " + n(screens) + " screens, " + n(components) + " components, glyphs " +
                  n(lampGlyphs) + " lamp + " + n(keyGlyphs) + " key + " + n(chineseGlyphs) + " Chinese + " +
                  n(asciiGlyphs) + " ASCII, " + n(bytes) + " bytes (" + percent + "% of " + n(capacity) + ")");
}
// The table command prints this after "pv570 table: " when --apply is given and the output's
// extension names no known file type.
inline constexpr Text kOutputKdpOrJson{"输出文件的扩展名应为.kdp或.json", "the output must end in .kdp or .json"};
// The narrower form of kOutputKdpOrJson, for outputs that must be .kdp.
inline constexpr Text kOutputKdp{"输出文件的扩展名应为.kdp", "the output must end in .kdp"};
// For the info command when it is given neither a project nor an image.
inline constexpr Text kInfoNeedsInput{"请给出工程文件FILE或--image IMAGE", "give a project FILE or --image IMAGE"};
// pv570 info: the labels of its summaries of a project and of an image, and
// the words of their values.
inline constexpr Text kInfoProtocol{"协议", "protocol"};
// Labels for the info summaries; their English forms are lower case.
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
// Shorter labels for values that sit under a heading, such as an initial screen.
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
// Words for values rather than labels.
inline constexpr Text kInfoPasswordSet{"已设", "set"};
inline constexpr Text kInfoNone{"无", "none"};
inline constexpr Text kInfoYes{"是", "yes"};
inline constexpr Text kInfoNo{"否", "no"};
inline constexpr Text kInfoUnknown{"未知", "unknown"};
// The two image states, matching the two marks named in kImageMarkMissing.
inline constexpr Text kInfoMarkCompiled{"已编译", "compiled"};
inline constexpr Text kInfoMarkComplete{"下载完成", "download complete"};
// For when the panel's screen is asked for by keys or registers.
inline constexpr Text kInfoAskedByKeys{"由按键或寄存器询问", "asked by keys or registers"};
// The English abbreviates to "min"; the Chinese writes the unit out.
inline std::string InfoMinutes(int minutes) {
  return Pick(std::to_string(minutes) + "分钟", std::to_string(minutes) + " min");
}
// The same number with its unit in the chosen language.
inline std::string InfoBytes(size_t bytes) {
  return Pick(std::to_string(bytes) + "字节", std::to_string(bytes) + " bytes");
}
// "N个部件" with the kinds in parentheses after it.
inline std::string InfoCount(size_t count, const std::string& what) {
  // `what` is put after the count unchanged, so it must already be in the chosen language and in
  // the right number.
  return Pick(std::to_string(count) + "个" + what, std::to_string(count) + " " + what);
}
// `percent` as "12.3".
inline std::string InfoImageSize(size_t bytes, const std::string& percent, size_t capacity) {
  // `percent` is preformatted, as the comment above says, with its percent sign added here.
  return Pick(std::to_string(bytes) + "字节(占" + std::to_string(capacity) + "的" + percent + "%)",
              std::to_string(bytes) + " bytes (" + percent + "% of " + std::to_string(capacity) + ")");
}
// The kind, then the address after it: "kind at 0x8000".
inline std::string InfoRecordAt(const std::string& kind, const std::string& address) {
  return Pick(kind + " 位于" + address, kind + " at " + address);
}
// For when only some problems are listed: "and 3 more".
inline std::string InfoMoreProblems(size_t count) {
  return Pick("另有" + std::to_string(count) + "个", "and " + std::to_string(count) + " more");
}
// The Chinese builds on ScreenTitle; the English writes the number plainly.
inline std::string NoSuchScreen(int number) {
  return Pick("工程中没有" + ScreenTitle(number), "the project has no screen " + std::to_string(number));
}
// For a project that holds no screen at all.
inline constexpr Text kNoScreens{"工程中没有画面", "the project has no screens"};
// Reasons for choosing no serial port on its own; kGivePort below tells the user what to do.
inline constexpr Text kNoUsbSerialDevice{"未找到USB串口设备", "no USB serial device found"};
inline constexpr Text kSeveralSerialDevices{"找到多个串口设备", "several serial devices found"};
// Pairs with either of the two reasons above.
inline constexpr Text kGivePort{"请用--port DEVICE指定面板所接的串口", "give the panel's port with --port DEVICE"};
inline std::string TraceFileError(const std::string& path) {
  // Names the trace file that could not be written.
  return Pick("无法写入跟踪文件" + path, "cannot write the trace file " + path);
}
inline std::string Sending(size_t bytes, const std::string& device) {
  // `bytes` and `device` name what is sent and where: "sending 2048 bytes to /dev/ttyUSB0".
  return Pick("正在向" + device + "发送" + std::to_string(bytes) + "字节",
              "sending " + std::to_string(bytes) + " bytes to " + device);
}
// Starts with a space, to go straight after another message.
inline constexpr Text kDriverSent{" (已发送驱动)", " (driver sent)"};
// Explains that the panel keeps no partial image, because the completion mark was never sent.
inline constexpr Text kDownloadCancelled{"已取消; 未发送完成标志, 面板不会运行不完整的画面数据",
                                         "cancelled; no completion mark was sent, the panel does not run a partial image"};
// The hardware version the panel reports, shown as a number.
inline std::string PanelHardwareVersion(int version) {
  return Pick("面板硬件版本" + std::to_string(version), "panel hardware version " + std::to_string(version));
}
// Said once the panel replies.
inline constexpr Text kPanelAnswers{"面板已应答", "the panel answers"};
// The progress of a download: a bar redrawn in place on a terminal, plain
// lines in a log (printf formats).
inline constexpr Text kProgressBarFormat{"\r[%-*s] %5.1f%%  %zu/%zu 字节  %.1f KB/s  还需%.0f秒 ",
                                         "\r[%-*s] %5.1f%%  %zu/%zu bytes  %.1f KB/s  %.0f s left "};
// Both forms of each format must take the same arguments in the same order, since only one is
// chosen when the program runs; the line form takes an int percent, bytes done, bytes in all, and
// a rate.
inline constexpr Text kProgressLineFormat{"进度 %3d%%  %zu/%zu 字节  %.1f KB/s\n",
                                          "progress %3d%%  %zu/%zu bytes  %.1f KB/s\n"};

// The command line's help. The labels are those of the parser's help
// layout; in English they are the parser's own words.
inline constexpr Text kHelpUsage{"用法", "Usage"};
// Labels of the parser's help layout; English help therefore reads as the parser would have it.
inline constexpr Text kHelpOptionsLabel{"选项", "OPTIONS"};
inline constexpr Text kHelpCommandLabel{"命令", "SUBCOMMAND"};
inline constexpr Text kHelpPositionals{"参数", "Positionals"};
inline constexpr Text kHelpRequired{"必需", "REQUIRED"};
inline constexpr Text kHelpExcludes{"不能同用", "Excludes"};
inline constexpr Text kHelpNeeds{"需要", "Needs"};
// The command line puts each sub-command's --help and --help-all flags into this group.
inline constexpr Text kHelpOptionsGroup{"选项", "Options"};
// The command line puts each sub-command into this group on the top-level help.
inline constexpr Text kHelpCommandsGroup{"命令", "Subcommands"};
// The help of each help flag.
inline constexpr Text kHelpFlag{"显示本帮助并退出", "Print this help message and exit"};
// Set as the help of --help-all.
inline constexpr Text kHelpAllFlag{"显示所有命令的帮助", "Show the help of every sub-command"};
// Set as the help of --version, whose text is "pv570 " followed by the version.
inline constexpr Text kHelpVersion{"显示版本号并退出", "Display program version information and exit"};
// The description of the top-level command.
inline constexpr Text kHelpCli{"PV570 Studio命令行: 工程文件、画面数据和与面板的通信",
                               "PV570 Studio command line: project files, download images and the panel link"};
// The help of pv570-panel, the panel simulator.
inline constexpr Text kPanelHelp{"PV570面板模拟器: 下载通信中面板的一端", "PV570 panel simulator: the panel's end of the download link"};
// Two exit status lists: one for the usual mode, one for --show.
inline constexpr Text kPanelHelpFooter{
    "第一行输出要下载到的设备。退出状态: 0 完成了一次下载, 1 出错, 2 用法错误, 3 在完成任何下载前被停止。\n"
    "带--show时: 0 窗口被关闭或程序被停止, 1 出错, 2 用法错误。",
    "Prints the device to download to on its first line. Exit status: 0 a download completed, 1 an error,\n"
    "2 a usage error, 3 stopped before any download completed. With --show: 0 the window was closed or\n"
    "the program stopped, 1 an error, 2 a usage error."};
// Help of pv570-panel's options, each one the help of one option.
inline constexpr Text kPanelHelpPort{"服务于此串口设备, 而不是新建伪终端",
                                     "Serve this serial device instead of a new pseudo-terminal"};
inline constexpr Text kPanelHelpDataDir{"link.conf所在的文件夹", "Folder of link.conf"};
inline constexpr Text kPanelHelpDump{"每次收到完成标记时把driver.bin和image.bin写到此文件夹",
                                     "Write driver.bin and image.bin here on each completion mark"};
inline constexpr Text kPanelHelpHardware{"面板报告的硬件版本", "Hardware version the panel reports"};
inline constexpr Text kPanelHelpProtocol{"面板运行的驱动的协议号", "Protocol code of the driver the panel runs"};
inline constexpr Text kPanelHelpDriverVersion{"面板运行的驱动的版本", "Version of the driver the panel runs"};
// At 10 bits a byte, a rate of 9600 bits per second moves 960 bytes a second.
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
// The remaining panel options make the simulator fail on purpose: staying silent, refusing writes,
// spoiling or dropping replies, ignoring handshakes.
inline constexpr Text kPanelHelpSilentFirst{"前N帧都不应答", "Answer none of the first N frames"};
inline constexpr Text kPanelHelpSilentAfter{"第N帧之后不再应答", "Answer no frame after frame N"};
inline constexpr Text kPanelHelpRefuseWrite{"拒绝第k次写入一次", "Refuse the k-th write once"};
inline constexpr Text kPanelHelpRefuseWriteAlways{"每次都拒绝第k次写入", "Refuse the k-th write every time"};
inline constexpr Text kPanelHelpCorruptReply{"破坏对第N帧的应答的校验和", "Spoil the checksum of the reply to frame N"};
inline constexpr Text kPanelHelpDropReply{"执行第N帧但不应答", "Carry out frame N but send no reply"};
inline constexpr Text kPanelHelpIgnoreHandshakes{"最初SECONDS秒内不应答握手", "Answer no handshake for the first SECONDS"};
// Used as the help of --data-dir, the table command's among others.
inline constexpr Text kHelpDataDir{"驱动和字库文件所在的文件夹", "Folder of the driver and font files"};
inline constexpr Text kHelpProject{"工程(任何版本的.kdp, 或.json)", "Project (.kdp of any version, or .json)"};
inline constexpr Text kHelpForceOutput{"输出文件已存在时替换它", "Replace the output file if it exists"};
inline constexpr Text kHelpNew{"为一种PLC协议新建工程并保存", "Create a new project for a PLC protocol and save it"};
inline constexpr Text kHelpNewFile{"要创建的工程文件(.kdp或.json)", "Project file to create (.kdp or .json)"};
// The range of protocol codes is written into the help itself.
inline constexpr Text kHelpNewProtocol{"PLC协议号(1..44)", "PLC protocol code (1..44)"};
inline constexpr Text kHelpNewForce{"文件已存在时替换它", "Replace the file if it exists"};
inline constexpr Text kHelpInfo{"显示工程概要, 或画面数据的结构",
                                "Show a summary of a project, or the map of a download image"};
inline constexpr Text kHelpInfoImage{"画面数据文件(pv570 compile所写的)", "Download image (as pv570 compile writes it)"};
inline constexpr Text kHelpInfoJson{"以JSON形式输出整个工程", "Print the whole project in its JSON form"};
inline constexpr Text kHelpConvert{"在.kdp和JSON之间转换工程", "Convert a project between .kdp and JSON"};
inline constexpr Text kHelpConvertIn{"要读取的工程(任何版本的.kdp, 或.json)",
                                     "Project to read (.kdp of any version, or .json)"};
// The format is chosen by the output's extension.
inline constexpr Text kHelpConvertOut{"要写入的文件; 按扩展名写成.kdp(第13版)或.json",
                                      "File to write; .kdp (version 13) or .json by its extension"};
inline constexpr Text kHelpImport{"把旧工程(.qrm)转换为工程文件(.kdp)",
                                  "Convert an old project (.qrm) into a project file (.kdp)"};
inline constexpr Text kHelpImportOld{"要读取的旧工程文件(.qrm)", "Old project file to read (.qrm)"};
inline constexpr Text kHelpImportOut{
    "要写入的工程文件(.kdp); 默认: 旧文件所在文件夹中的同名.kdp文件",
    "Project file to write (.kdp); default: the old file's name with .kdp, in its folder"};
inline constexpr Text kHelpCompile{"把工程编译为面板接收的画面数据",
                                   "Compile a project into the download image the panel receives"};
inline constexpr Text kHelpCompileIn{"要编译的工程(任何版本的.kdp, 或.json)",
                                     "Project to compile (.kdp of any version, or .json)"};
inline constexpr Text kHelpCompileOut{"要写入的画面数据文件, 与发送的字节完全相同",
                                      "Image file to write, exactly as it is sent"};
// This and the other ...Force texts say that --force also lets the output replace a project file.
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
// With --all the output names a folder and each screen goes into its own screen-N.png.
inline constexpr Text kHelpRenderAll{"画出所有画面; OUT则为存放screen-N.png的文件夹",
                                     "Draw every screen; OUT is then a folder of screen-N.png"};
inline constexpr Text kHelpRenderOut{"要写入的PNG文件(加--all时为文件夹)", "PNG file to write (a folder with --all)"};
inline constexpr Text kHelpRenderLcd{"画面板的192 x 64点阵, 而不是432 x 144的编辑器画布",
                                     "Draw the panel's 192 x 64 dots instead of the 432 x 144 editor canvas"};
// The scale means dots with --lcd and pixels otherwise: --lcd with 4 draws 192 x 64 dots as 768 x
// 256 pixels.
inline constexpr Text kHelpRenderScale{"加--lcd时每个点的像素数(默认4), 否则每个像素的像素数(默认1)",
                                       "Pixels per dot with --lcd (default 4), per pixel otherwise (default 1)"};
inline constexpr Text kHelpRenderForce{"即使输出文件是工程也写入图片", "Write the images even over project files"};
inline constexpr Text kHelpPicture{
    "显示位图文件转换成的图片部件(JSON: 尺寸和各行, '#'为亮点, '.'为暗点)",
    "Show the picture component a bitmap file becomes (JSON: size and rows of '#' lit, '.' unlit)"};
// What the bitmap input may be: 1 to 32 bits a pixel, at most 192 x 64.
inline constexpr Text kHelpPictureFile{"位图文件(.bmp: 每像素1到32位, 最大192 x 64)",
                                       "Bitmap file (.bmp: 1 to 32 bits per pixel, at most 192 x 64)"};
inline constexpr Text kHelpPictureOut{"把JSON写入此文件, 而不是标准输出",
                                      "Write the JSON to this file instead of standard output"};
inline constexpr Text kHelpPictureForce{"即使输出文件是工程也写入JSON", "Write the JSON even over a project file"};
inline constexpr Text kHelpDownload{"编译工程并通过串口发送给面板",
                                    "Compile a project and send it to the panel over the serial link"};
inline constexpr Text kHelpDownloadIn{"要发送的工程(任何版本的.kdp, 或.json)",
                                      "Project to send (.kdp of any version, or .json)"};
// With no --port, one USB serial adapter is taken, or of several the one used last.
inline constexpr Text kHelpDownloadPort{
    "串口设备(默认: 唯一的USB串口适配器; 有多个时为上次使用的那个)",
    "Serial device (default: the one USB serial adapter present, or of several the one last used)"};
inline constexpr Text kHelpDownloadDataDir{"驱动、字库和link.conf文件所在的文件夹",
                                           "Folder of the driver, font and link.conf files"};
inline constexpr Text kHelpDownloadForceDriver{"即使面板已有协议驱动也发送驱动",
                                               "Send the protocol driver even when the panel has it"};
// The default wait depends on whether output goes to a terminal.
inline constexpr Text kHelpDownloadWait{
    "面板无应答达到此秒数时放弃(默认: 在终端上一直等到按Ctrl-C, 否则60秒)",
    "Give up when the panel stays silent this many seconds (default: on a terminal wait until Ctrl-C, otherwise 60)"};
inline constexpr Text kHelpDownloadYes{"即使寄存器上下限或图形量程需要修正也发送",
                                       "Send even when register limits or graph scales had to be repaired"};
inline constexpr Text kHelpDownloadTrace{"把收发的每一帧连同时间写入此文件",
                                         "Write every frame sent and received, with times, to this file"};
// The check command exits with status 1 when a download would refuse the project.
inline constexpr Text kHelpCheck{"列出下载会拒绝(退出状态1)或修正后发送的内容, 注明画面和部件",
                                 "List what a download would refuse (exit 1) or send repaired, with screen and component"};
inline constexpr Text kHelpCheckIn{"要检查的工程(任何版本的.kdp, 或.json)",
                                   "Project to check (.kdp of any version, or .json)"};
inline constexpr Text kHelpCheckJson{"以JSON对象数组输出检查结果", "Print the findings as a JSON array of objects"};
inline constexpr Text kHelpAddresses{"列出工程读写的所有PLC地址", "List every PLC address the project reads or writes"};
inline constexpr Text kHelpAddressesIn{"要列出的工程(任何版本的.kdp, 或.json)",
                                       "Project to list (.kdp of any version, or .json)"};
// Says which CSV rules the output follows.
inline constexpr Text kHelpAddressesCsv{"输出CSV(RFC 4180, UTF-8)而不是表格",
                                        "Print CSV (RFC 4180, UTF-8) instead of a table"};

// Edit operations that name what the project does not hold: a fault of the
// front end, reported rather than applied to the wrong component or screen.
inline std::string EditTargetMissing() { return Pick("编辑对象不存在", "The edited item does not exist"); }
// `count` items exist, so a valid position is below it; an edit at position 5 in 3 items reads
// "Edit position 5 is out of range (3 items)".
inline std::string EditPositionError(size_t position, size_t count) {
  return Pick("编辑位置" + std::to_string(position) + "超出范围(共" + std::to_string(count) + "项)",
              "Edit position " + std::to_string(position) + " is out of range (" + std::to_string(count) +
                  " items)");
}

// The choices and labels the pages and dialogs show (core/forms), in the
// order of the values they stand for.
inline constexpr Text kDataBitsOptions[] = {{"7位", "7 bits"}, {"8位", "8 bits"}};
// As with kDataBitsOptions, the index of an entry is the stored value: 0 is 1 bit, 1 is 2 bits.
inline constexpr Text kStopBitsOptions[] = {{"1位", "1 bit"}, {"2位", "2 bits"}};
// Index 0 is no parity, 1 odd, 2 even.
inline constexpr Text kParityOptions[] = {{"无校验", "None"}, {"奇校验", "Odd"}, {"偶校验", "Even"}};
// 11 entries, indices 0 to 10, the range SaverTimeOutOfRange states.
inline constexpr Text kSaverTimes[] = {
    {"从不", "Never"},           {"1分钟后", "After 1 minute"},   {"2分钟后", "After 2 minutes"},
    {"3分钟后", "After 3 minutes"}, {"5分钟后", "After 5 minutes"},   {"10分钟后", "After 10 minutes"},
    {"15分钟后", "After 15 minutes"}, {"20分钟后", "After 20 minutes"}, {"30分钟后", "After 30 minutes"},
    {"45分钟后", "After 45 minutes"}, {"1小时后", "After 1 hour"}};
// The register a ticked status function of the panel settings uses ("D100").
inline std::string StatusRegister(const std::string& reg) { return Pick("对应" + reg, "Uses " + reg); }
// Dialog titles for the two graph components.
inline constexpr Text kBarProperties{"棒状图属性", "Bar Graph Properties"};
inline constexpr Text kTrendProperties{"趋势图属性", "Trend Graph Properties"};
// The index of each entry is the value stored for the bar's direction.
inline constexpr Text kBarDirections[] = {{"向上", "Up"}, {"向下", "Down"}, {"向左", "Left"}, {"向右", "Right"}};
// Round is 0, square 1, in the order of the stored values.
inline constexpr Text kLightShapes[] = {{"圆形", "Round"}, {"方形", "Square"}};
// Positive logic is 0, negative logic 1.
inline constexpr Text kLightLogics[] = {{"正逻辑", "Positive logic"}, {"负逻辑", "Negative logic"}};
// Raw data is 0, engineering data 1.
inline constexpr Text kRegisterDataModes[] = {{"原始数据", "Raw data"}, {"工程数据", "Engineering data"}};
// The number formats of a key that sets a register, by the names the
// protocol profile lists them under.
inline constexpr Text kValueFormats[] = {{"无符号", "Unsigned"}, {"HEX", "HEX"}, {"有符号", "Signed"}};
// The panel's keys, by key number.
inline constexpr Text kKeyNames[] = {
    {"‘ESC’键", "‘ESC’ key"}, {"‘←’键", "‘←’ key"},   {"‘→’键", "‘→’ key"},     {"‘↓’键", "‘↓’ key"},
    {"‘↑’键", "‘↑’ key"},     {"‘SET’键", "‘SET’ key"}, {"‘ENT’键", "‘ENT’ key"}, {"‘ALM’键", "‘ALM’ key"},
    {"‘0’键", "‘0’ key"},     {"‘1’键", "‘1’ key"},     {"‘2’键", "‘2’ key"},     {"‘3’键", "‘3’ key"},
    {"‘4’键", "‘4’ key"},     {"‘5’键", "‘5’ key"},     {"‘6’键", "‘6’ key"},     {"‘7’键", "‘7’ key"},
    {"‘8’键", "‘8’ key"},     {"‘9’键", "‘9’ key"},     {"‘+/-’键", "‘+/-’ key"}, {"‘CLR’键", "‘CLR’ key"},
};

// The editor's message boxes: captions and questions.
inline constexpr Text kBitmapCaption{"打开位图", "Open bitmap"};
// Captions of the editor's message boxes; each goes with a question or statement above.
inline constexpr Text kScreenExistsCaption{"画面已存在", "Screen exists"};
inline constexpr Text kSameScreenCaption{"画面号相同", "Same screen number"};
inline constexpr Text kDeleteScreenCaption{"删除画面", "Delete screen"};
// The title of the editor's window.
inline constexpr Text kAppTitle{"PV570画面设置工具", "PV570 Screen Configuration Tool"};
// Before a project is closed with changes.
inline std::string SaveChanges(const std::string& name) {
  // `name` is the project's name, shown in the question.
  return Pick("是否保存对" + name + "的更改?", "Save the changes to " + name + "?");
}
// A project file that could not be read to the end; nothing was loaded.
inline std::string LoadError(const std::string& reason) {
  // The reason goes on its own line after the colon and the break.
  return Pick("读取工程时出错, 工程未打开:\n", "Error reading the project; it was not opened:\n") + reason;
}
// A translation of the window texts that could not be loaded: the windows
// keep the texts they are written with.
inline std::string WindowTextsMissing(const std::string& path) {
  // The windows keep the texts they were built with, so only some follow the language.
  return Pick("无法读取翻译文件" + path + ", 部分窗口文字不随界面语言显示",
              "Cannot read the translation file " + path + "; some window texts do not follow the language");
}

}  // namespace pv570::msg

// The project document (pv570 doc, "导出PDF..."): its headings and labels.
#include "core/text/Language.h"

namespace pv570::msg {

// Headings and labels of the project document.
inline constexpr Text kDocTitle{"PV570工程文档", "PV570 project documentation"};
inline constexpr Text kDocProjectFile{"工程文件", "Project file"};
inline constexpr Text kDocGenerated{"生成日期", "Generated"};
inline constexpr Text kDocContent{"工程内容", "Content"};
inline constexpr Text kDocProtocol{"协议", "Protocol"};
// The protocol's name comes first and its code in parentheses: "NAME (protocol 5)".
inline std::string DocProtocolValue(int code, const std::string& name) {
  return Pick(name + " (协议" + std::to_string(code) + ")", name + " (protocol " + std::to_string(code) + ")");
}
// The English always uses the plural words, whatever the counts.
inline std::string DocProjectCounts(size_t screens, size_t components, size_t alarms) {
  return Pick(std::to_string(screens) + "个画面, " + std::to_string(components) + "个部件, " +
                  std::to_string(alarms) + "条报警",
              std::to_string(screens) + " screens, " + std::to_string(components) + " components, " +
                  std::to_string(alarms) + " alarm texts");
}
inline constexpr Text kDocLinkSettings{"通信设置", "Link settings"};
inline constexpr Text kDocPlcStation{"PLC局号", "PLC station"};
inline constexpr Text kDocBaud{"波特率", "Baud rate"};
inline constexpr Text kDocDataBits{"数据位", "Data bits"};
inline constexpr Text kDocStopBits{"停止位", "Stop bits"};
inline constexpr Text kDocParity{"校验", "Parity"};
inline constexpr Text kDocParityNone{"无校验", "none"};
inline constexpr Text kDocParityOdd{"奇校验", "odd"};
inline constexpr Text kDocParityEven{"偶校验", "even"};
inline constexpr Text kDocLinkType{"通信方式", "Link type"};
// The labels of the link settings section end here; those of the panel settings follow.
inline constexpr Text kDocTimeout{"超时", "Timeout"};
// A settings index that names no entry of its list (a damaged file).
inline std::string DocUnknownChoice(int index) {
  // The index is shown so a damaged setting can still be seen for what it holds.
  return Pick("未知(序号" + std::to_string(index) + ")", "unknown (index " + std::to_string(index) + ")");
}
inline constexpr Text kDocPanelSettings{"面板设置", "Panel settings"};
inline constexpr Text kDocInitialScreen{"初始画面", "Initial screen"};
inline constexpr Text kDocSaver{"屏幕保护", "Screen saver"};
inline constexpr Text kDocSaverNever{"从不", "never"};
// The English writes "after 5 min", the Chinese "5分钟后".
inline std::string DocSaverAfter(int minutes) {
  return Pick(std::to_string(minutes) + "分钟后", "after " + std::to_string(minutes) + " min");
}
inline constexpr Text kDocSaverBacklightOff{"关闭背景光", "backlight off"};
// For a screen saver that shows a screen rather than turning off the backlight.
inline std::string DocSaverShowScreen(int screen) {
  return Pick("显示画面" + std::to_string(screen), "show screen " + std::to_string(screen));
}
inline constexpr Text kDocControlRegister{"控制寄存器", "Control register"};
inline constexpr Text kDocNotUsed{"未使用", "not used"};
inline constexpr Text kDocAutoChangeScreen{"自动变换显示画面", "PLC selects the screen"};
inline constexpr Text kDocReportScreen{"报告当前画面号", "panel reports the screen"};
inline constexpr Text kDocClockModule{"使用时钟模块", "clock module"};
// The station number shown as "station 3".
inline std::string DocStation(int station) {
  return Pick("局号" + std::to_string(station), "station " + std::to_string(station));
}
inline constexpr Text kDocPassword{"口令", "Password"};
inline constexpr Text kDocPasswordSet{"已设置", "set"};
inline constexpr Text kDocPasswordNone{"未设置", "not set"};
inline constexpr Text kDocContents{"目录", "Contents"};
// Page numbers counted as the reader counts them: "Page 2 of 7".
inline std::string DocPageOf(int page, int pages) {
  return Pick("第" + std::to_string(page) + "页 共" + std::to_string(pages) + "页",
              "Page " + std::to_string(page) + " of " + std::to_string(pages));
}

// A screen's page.
inline std::string DocScreenHeading(int screen, const std::string& description) {
  // The number is formatted once for both forms.
  const std::string number = std::to_string(screen);
  // An empty description leaves out the colon: screen 3 reads "Screen 3".
  if (description.empty()) return Pick("画面" + number, "Screen " + number);
  // With a description it reads "Screen 3: " and the description as it is stored.
  return Pick("画面" + number + ": " + description, "Screen " + number + ": " + description);
}
// Starts with a space, to follow a heading directly.
inline constexpr Text kDocContinued{" (续)", " (continued)"};
inline constexpr Text kDocDescription{"画面描述", "Description"};
inline constexpr Text kDocUpScreen{"上翻画面", "Page up to"};
inline constexpr Text kDocDownScreen{"下翻画面", "Page down to"};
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
// DocDigits(5, 2) reads "5 digits, 2 decimals".
inline std::string DocDigits(int digits, int decimals) {
  return Pick(std::to_string(digits) + "位数字, " + std::to_string(decimals) + "位小数",
              std::to_string(digits) + " digits, " + std::to_string(decimals) + " decimals");
}
inline constexpr Text kDocSigned{"有符号", "signed"};
inline constexpr Text kDocHexBcd{"HEX/BCD", "HEX/BCD"};
inline constexpr Text kDocSettable{"可设定", "settable"};
inline constexpr Text kDocPasswordProtected{"加密", "password protected"};
// `low` and `high` are preformatted, so decimals can be shown as the register shows them.
inline std::string DocInputRange(const std::string& low, const std::string& high) {
  return Pick("输入范围" + low + ".." + high, "input " + low + ".." + high);
}
// Same form as DocInputRange, for the engineering range.
inline std::string DocEngineeringRange(const std::string& low, const std::string& high) {
  return Pick("工程数据" + low + ".." + high, "engineering " + low + ".." + high);
}
// The English always uses the plural, whatever the count.
inline std::string DocRegisterCount(int count) {
  return Pick(std::to_string(count) + "个寄存器", std::to_string(count) + " registers");
}
inline constexpr Text kDocRoundLamp{"圆形", "round"};
inline constexpr Text kDocSquareLamp{"方形", "square"};
// The English says what each logic means for the bit rather than translating the name.
inline constexpr Text kDocPositiveLogic{"正逻辑", "lit when the bit is 1"};
inline constexpr Text kDocNegativeLogic{"负逻辑", "lit when the bit is 0"};
// `bit` is preformatted by the caller.
inline std::string DocBit(const std::string& bit) { return Pick("偏移" + bit, "bit " + bit); }
// The Chinese sets the key between curly quotes, the English between straight ones.
inline std::string DocKey(const std::string& key) { return Pick("‘" + key + "’键", "key '" + key + "'"); }
inline constexpr Text kDocCoilOn{"置位线圈(ON)", "sets the coil ON"};
inline constexpr Text kDocCoilOff{"复位线圈(OFF)", "sets the coil OFF"};
inline constexpr Text kDocCoilToggle{"线圈取反", "toggles the coil"};
inline constexpr Text kDocCoilMomentary{"点动(按下时ON)", "coil ON while pressed"};
// The screen a key jumps to.
inline std::string DocJumpToScreen(int screen) {
  return Pick("跳转至画面" + std::to_string(screen), "goes to screen " + std::to_string(screen));
}
inline constexpr Text kDocJumpToAlarms{"跳转至报警列表", "goes to the alarm list"};
inline constexpr Text kDocJumpToClock{"跳转至时间/日期画面", "goes to the time/date screen"};
// `value` is preformatted: "writes 100".
inline std::string DocWriteValue(const std::string& value) {
  return Pick("写入数值" + value, "writes " + value);
}
inline constexpr Text kDocHand{"手形", "hand"};
inline constexpr Text kDocHidden{"隐形", "hidden"};
// The size of a picture in dots.
inline std::string DocDots(int width, int height) {
  return Pick(std::to_string(width) + " x " + std::to_string(height) + "点",
              std::to_string(width) + " x " + std::to_string(height) + " dots");
}
// `zero` and `full` are the graph's scale ends, preformatted.
inline std::string DocScale(const std::string& zero, const std::string& full) {
  return Pick("零额度" + zero + ", 满额度" + full, "empty at " + zero + ", full at " + full);
}
inline constexpr Text kDocGrowsUp{"向上增长", "grows upwards"};
inline constexpr Text kDocGrowsDown{"向下增长", "grows downwards"};
inline constexpr Text kDocGrowsLeft{"向左增长", "grows to the left"};
inline constexpr Text kDocGrowsRight{"向右增长", "grows to the right"};
// `seconds` is the time between two samples.
inline std::string DocSamples(int points, int seconds) {
  return Pick(std::to_string(points) + "个采样, 间隔" + std::to_string(seconds) + "秒",
              std::to_string(points) + " samples, every " + std::to_string(seconds) + " s");
}
// No language choice is needed: the arrow and quotes are the same in both languages.
inline std::string DocDynamicRow(const std::string& value, const std::string& text) {
  return value + " → “" + text + "”";
}

// The alarm list and the address list.
inline constexpr Text kDocAlarmList{"报警列表", "Alarm list"};
// `coil` is preformatted; the station comes first.
inline std::string DocAlarmStart(int station, const std::string& coil) {
  return Pick("局号" + std::to_string(station) + ", 起始线圈" + coil,
              "station " + std::to_string(station) + ", first coil " + coil);
}
inline constexpr Text kDocColumnCoil{"线圈", "Coil"};
inline constexpr Text kDocColumnAlarmText{"报警内容", "Alarm text"};
inline constexpr Text kDocNoAlarms{"报警列表中没有内容。", "The alarm list holds no text."};
inline constexpr Text kDocAddressList{"地址表", "Address list"};
inline constexpr Text kDocNoAddresses{"工程不读写任何PLC地址。", "The project reads and writes no PLC address."};

// Writing the document.
inline constexpr Text kDocRenderFailed{"无法生成PDF文档!", "Could not draw the PDF document!"};

// pv570-panel --show where no window can be opened.
inline constexpr Text kNoDisplay{"没有可显示窗口的图形界面: DISPLAY和WAYLAND_DISPLAY都未设置!",
                                 "No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set!"};

}  // namespace pv570::msg

// The virtual panel: a download image that cannot be run as it stands, and
// the PLC value table it reads. `what` names the part of the image at fault.
#include <cstdio>

#include "core/text/Language.h"

namespace pv570::msg {

// The panel simulator's check of an image: 48 bytes are the least that can hold the header.
inline std::string PanelImageTooShort(size_t size) {
  return Pick("画面数据只有" + std::to_string(size) + "字节, 不足48字节的文件头!",
              "The screen data has only " + std::to_string(size) + " bytes, less than its 48-byte header!");
}
// The two marks an image may start with, as the simulator reads them.
inline constexpr Text kPanelImageNoMark{"画面数据的开头应为FF FF或5A A5!",
                                        "The screen data must start with FF FF or 5A A5!"};
// Names of image parts, used as `what` in the functions below.
inline constexpr Text kPanelImageScreenTable{"画面表", "the screen table"};
inline constexpr Text kPanelImageAlarmList{"报警列表", "the alarm list"};
inline constexpr Text kPanelImageGlyphs{"字模", "the glyphs"};
inline std::string PanelImageScreen(int number) {
  return Pick(std::to_string(number) + "号画面", "screen " + std::to_string(number));
}
// Component positions counted from 1, as elsewhere.
inline std::string PanelImageComponent(int screen, size_t position) {
  return Pick(std::to_string(screen) + "号画面的第" + std::to_string(position) + "个部件",
              "component " + std::to_string(position) + " of screen " + std::to_string(screen));
}
// Room for "0x", four hex digits and the end of the string.
inline std::string PanelImageAddress(const std::string& what, unsigned address) {
  char hex[8];
  // Masking to 16 bits keeps the text to four digits, so it always fits the buffer: 0x12345 prints
  // as "0x2345".
  std::snprintf(hex, sizeof hex, "0x%04X", address & 0xFFFFu);
  // The English starts from a std::string so the char buffer can be joined with +.
  return Pick("画面数据中" + what + "的地址" + hex + "超出范围!",
              std::string("The address ") + hex + " of " + what + " lies outside the screen data!");
}
// The code is printed in decimal, unlike the address above.
inline std::string PanelImageGlyphCode(const std::string& what, unsigned code) {
  return Pick("画面数据中" + what + "的字模代码" + std::to_string(code) + "超出范围!",
              "The glyph code " + std::to_string(code) + " of " + what + " lies outside the glyphs of the screen data!");
}
// The kind number shown as read, in decimal.
inline std::string PanelImageKind(const std::string& what, unsigned kind) {
  return Pick(what + "的部件种类" + std::to_string(kind) + "未知!",
              "The component kind " + std::to_string(kind) + " of " + what + " is unknown!");
}
// For a PLC value table entry that must be a boolean.
inline constexpr Text kPlcValuesBoolean{"true或false", "true or false"};

}  // namespace pv570::msg
