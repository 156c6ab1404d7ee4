// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map of a download image (pv570 info --image): its regions, and what
// in a damaged image does not add up (addresses as "0x8000").

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// pv570 info --image on a file that is no download image.
inline std::string NotAnImage(const std::string& path, const std::string& reason) {
  // Each message is a Chinese and English pair that Format fills in order; `reason` is the text
  // NotAnImageReason returns.
  return Format({"文件{}不是画面数据: {}", "File {} is not screen data: {}"}, path, reason);
}
// Matches the one case where DecodeImage fails: fewer bytes than the 48-byte header.
inline std::string ImageShorterThanHeader(size_t bytes) {
  return Format({"只有{}字节, 不足48字节的文件头", "only {} bytes, less than the 48-byte header"}, bytes);
}
// 32767 is the upper length bound that NotAnImageReason checks.
inline std::string ImageTooLong(size_t bytes) {
  return Format({"共{}字节, 画面数据最多32767字节", "{} bytes, while screen data hold at most 32767 bytes"}, bytes);
}
// The two marks NotAnImageReason accepts; a file with any other first two bytes is reported with
// this text.
inline constexpr Text kImageMarkMissing{"首两字节既不是ff ff(已编译)也不是5a a5(已下载)",
                                        "the first two bytes are neither ff ff (compiled) nor 5a a5 (downloaded)"};
// The 0x8030 data start address that NotAnImageReason requires.
inline constexpr Text kImageDataAddressWrong{"第6、7字节的数据起始地址不是0x8030",
                                             "the data start address in bytes 6 and 7 is not 0x8030"};
// pv570 info --image: the regions of an image, and what in a damaged image
// does not add up (addresses as "0x8000").
inline constexpr Text kRegionHeader{"文件头", "header"};
// These names fill ImageRegion::name and are placed mid-sentence by RegionOutside and
// RegionNotWhole, so the English ones are lower-case.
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
// The "类型N" fallback ImageKindName uses for a kind it does not know.
inline std::string UnknownKind(int kind) { return Format({"类型{}", "kind {}"}, kind); }
// `read` counts the screens decoded before the table runs past the image, e.g. 3 of 10.
inline std::string ScreenTableCut(size_t read, size_t screens) {
  return Format(
      {"画面表读到第{}个画面(共{}个)时超出画面数据", "the screen table ends outside the image after {} of {} screens"},
      read, screens);
}
inline std::string DirectoryCut(int screen) {
  return Format({"{}号画面的部件目录超出画面数据", "the directory of screen {} ends outside the image"}, screen);
}
// `kind` as ImageKindName gives it.
inline std::string RecordKindUnknown(const std::string& kind, const std::string& address, int screen) {
  // The indices are positional because the Chinese order is screen, address, kind while the
  // English order is kind, address, screen; {0} is always the screen.
  return Format({"{0}号画面位于{1}的记录类型未知({2})", "the {2} record at {1} of screen {0} has an unknown kind"},
                screen, address, kind);
}
inline std::string RecordOutside(const std::string& kind, const std::string& address, int screen) {
  return Format({"{0}号画面位于{1}的{2}记录超出画面数据", "the {2} record at {1} of screen {0} lies outside the image"},
                screen, address, kind);
}
// `start` and `end` come already formatted as addresses such as "0x8000".
inline std::string RegionOutside(const std::string& region, const std::string& start, const std::string& end) {
  return Format({"{}({}至{})超出画面数据", "the {} ({} to {}) do not fit the image"}, region, start, end);
}
// `unit` is the size in bytes of one item of the region, such as a glyph or an entry.
inline std::string RegionNotWhole(const std::string& region, size_t unit) {
  return Format({"{}不是整数个{}字节的项", "the {} are not a whole number of {}-byte items"}, region, unit);
}
// For an image without an alarm list, where its size should end at the alarm list address from the
// header.
inline std::string ImageEndsElsewhere(const std::string& alarmListAddress) {
  return Format({"画面数据没有报警列表, 却不在报警列表地址{}处结束",
                 "the image does not end at the alarm list address {} although it has no alarm list"},
                alarmListAddress);
}
// Both ends are given as formatted addresses, so the two can be compared directly.
inline std::string AlarmTextsEndElsewhere(const std::string& textsEnd, const std::string& imageEnd) {
  return Format({"报警文本结束于{}, 画面数据结束于{}", "the alarm list's texts end at {}, the image at {}"}, textsEnd,
                imageEnd);
}

}  // namespace pv570::msg
