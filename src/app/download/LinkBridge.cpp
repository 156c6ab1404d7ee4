// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/download/LinkBridge.h"

namespace pv570 {

// Only sets the flag; the session blocks the next time it calls ShouldCancel.
void LinkBridge::Pause() {
  std::lock_guard lock(mutex_);
  paused_ = true;
}

void LinkBridge::Resume() {
  {
    std::lock_guard lock(mutex_);
    paused_ = false;
  }
  // Notified after the lock is released, so the woken session can take the mutex at once.
  resumed_.notify_all();
}

void LinkBridge::Cancel() {
  std::lock_guard lock(mutex_);
  cancel_ = true;
}

// An atomic rather than the mutex, because ShouldGiveUp reads it without locking.
void LinkBridge::GiveUp() { giveUp_.store(true); }

void LinkBridge::Stop() {
  {
    std::lock_guard lock(mutex_);
    cancel_ = true;
    paused_ = false;
  }
  resumed_.notify_all();
}

std::vector<std::string> LinkBridge::TakeMessages() {
  std::lock_guard lock(mutex_);
  // Leaves the list empty, so a second call returns nothing.
  return std::exchange(messages_, {});
}

void LinkBridge::OnProgress(int position) {
  position_.store(position);
  // One signal waits in the queue at most; the GUI reads the latest
  // position when it takes it.
  if (!progressPosted_.exchange(true)) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Cleared before emitting, so any position stored from here on posts a new call instead
          // of being lost.
          progressPosted_.store(false);
          emit progressed();
        },
        Qt::QueuedConnection);
  }
}

void LinkBridge::OnHardwareType(uint8_t hardwareVersion) { emit hardwareType(hardwareVersion); }

void LinkBridge::OnHardwareDriver(uint8_t driverVersion) { emit hardwareDriver(driverVersion); }

void LinkBridge::OnMessage(const std::string& text) {
  std::lock_guard lock(mutex_);
  messages_.push_back(text);
}

void LinkBridge::OnNoAnswer() { emit noAnswer(); }

void LinkBridge::OnPanelAnswered() { emit panelAnswered(); }

bool LinkBridge::ShouldCancel() {
  std::unique_lock lock(mutex_);
  // Blocks while paused; Stop lifts the pause and sets the cancel flag, so the wait ends and
  // returns true.
  resumed_.wait(lock, [this] { return !paused_; });
  return cancel_;
}

}  // namespace pv570
