// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link session's observer when the session runs on a worker thread and
// the window on the GUI thread. What the session reports is posted to the
// GUI thread as queued signals (the progress coalesced, so a fast link
// never floods the event queue); what the window decides (pause while the
// cancel question is open, cancel, give up, stop) is set here from the GUI
// thread and read by the session between frames.
//
// The session asks ShouldCancel() before every frame and whenever it wakes
// while it waits for a reply; while the bridge is paused that call blocks,
// so no frame goes out while the user is being asked whether to cancel.

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "core/link/LinkObserver.h"

namespace pv570 {

class LinkBridge final : public QObject, public LinkObserver {
  Q_OBJECT

 public:
  explicit LinkBridge(QObject* parent = nullptr) : QObject(parent) {}

  // GUI thread.
  void Pause();
  void Resume();
  void Cancel();
  void GiveUp();
  // Ends the session as soon as it looks: cancels and lifts a pause.
  void Stop();
  // The last position the session reported, 0..10000.
  int position() const { return position_.load(); }
  // The messages the session gave on its way to the end, in order. Read
  // once the session has returned.
  std::vector<std::string> TakeMessages();

  // Worker thread (the session).
  void OnProgress(int position) override;
  void OnHardwareType(uint8_t hardwareVersion) override;
  void OnHardwareDriver(uint8_t driverVersion) override;
  void OnMessage(const std::string& text) override;
  void OnNoAnswer() override;
  void OnPanelAnswered() override;
  bool ShouldCancel() override;
  bool ShouldGiveUp() override { return giveUp_.load(); }

 signals:
  // Read position() when it comes: later positions may be folded into one.
  void progressed();
  void hardwareType(int hardwareVersion);
  void hardwareDriver(int driverVersion);
  void noAnswer();
  void panelAnswered();

 private:
  std::atomic<int> position_{0};
  std::atomic<bool> progressPosted_{false};
  std::atomic<bool> giveUp_{false};
  std::mutex mutex_;
  std::condition_variable resumed_;
  bool paused_ = false;
  bool cancel_ = false;
  std::vector<std::string> messages_;
};

}  // namespace pv570
