// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial download link: how a transfer went, and the download
// window's texts.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kDownloadCaption{"下载画面数据", "Download screen data"};
inline constexpr Text kDownloading{"正在下载画面数据......", "Downloading screen data..."};
inline constexpr Text kCancelButton{"取   消", "Cancel"};
inline constexpr Text kConfirmCancelDownload{"确实要取消下载吗?", "Do you really want to cancel the download?"};
inline constexpr Text kLinkTimeout{"延时越界", "Timeout exceeded"};
inline constexpr Text kLinkRetryLimit{"重发次数越界", "Too many retries"};
// The panel refused one frame more than 8 times (the old tool showed an empty box).
inline constexpr Text kLinkTooManyRefusals{"拒收次数越界", "Too many refusals"};
inline constexpr Text kWrongReply{"返回信息错误!", "Wrong reply from the panel!"};
inline constexpr Text kHardwareDriverFailed{"打口文件失败!", "Failed to open the file!"};
inline constexpr Text kNoAnswer{"通讯无响应!!!", "No response from the panel!!!"};
inline constexpr Text kNoAnswerCaption{"PV570 下位机无响应", "PV570 panel not responding"};
inline constexpr Text kLinkFailed{"本次通信失败!!!", "The transfer failed!!!"};
// A download that ended after its completion mark went out: what the
// panel does next.
inline constexpr Text kMarkRefused{"面板拒收了完成标志, 不会运行不完整的画面数据",
                                   "the panel refused the completion mark and does not run a partial image"};
inline constexpr Text kMarkUnanswered{
    "完成标志已发送, 但面板没有应答: 无法确定面板是否运行新的画面数据, 请重新下载",
    "the completion mark was sent but the panel did not answer it: whether the panel runs the new image is "
    "unknown, download again"};
inline std::string DownloadDone(size_t imageBytes) {
  return Format({"下载完成!画面数据共{}字节", "Download complete! Screen data: {} bytes"}, imageBytes);
}

}  // namespace pv570::msg
