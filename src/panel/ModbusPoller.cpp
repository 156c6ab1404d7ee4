// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ModbusPoller.h"

#include <chrono>

namespace pv570 {
namespace {

// Often enough for a lamp to follow a switch, seldom enough for a slow line.
constexpr std::chrono::milliseconds kPollInterval{100};

}  // namespace

ModbusPoller::ModbusPoller(std::unique_ptr<PlcValueSource> source, std::function<ModbusLinkState()> state,
                           QObject* parent)
    : QObject(parent), source_(std::move(source)), state_(std::move(state)) {
  worker_ = std::thread([this] { Work(); });
}

ModbusPoller::~ModbusPoller() { Stop(); }

void ModbusPoller::SetPoints(std::vector<PlcPoint> points) {
  std::lock_guard hold(lock_);
  points_ = std::move(points);
}

uint64_t ModbusPoller::Send(const PanelWrite& write) {
  uint64_t queued = 0;
  {
    std::lock_guard hold(lock_);
    writes_.push_back(write);
    queued = ++queued_;
  }
  wake_.notify_one();
  return queued;
}

void ModbusPoller::Stop() {
  {
    std::lock_guard hold(lock_);
    stop_ = true;
    // Keys pressed against a silent PLC would each wait its timeout.
    writes_.clear();
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void ModbusPoller::Work() {
  auto due = std::chrono::steady_clock::now();
  uint64_t sent = 0;
  std::unique_lock hold(lock_);
  while (!stop_) {
    // A key is sent at once; the reading keeps its pace.
    wake_.wait_until(hold, due, [&] { return stop_ || !writes_.empty(); });
    if (stop_) break;
    while (!stop_ && !writes_.empty()) {
      const PanelWrite write = writes_.front();
      writes_.pop_front();
      hold.unlock();
      // A write that fails shows in the link's state; the window keeps the value.
      (void)source_->Send(write);
      hold.lock();
      ++sent;
    }
    if (stop_ || std::chrono::steady_clock::now() < due) continue;
    const std::vector<PlcPoint> points = points_;
    hold.unlock();
    PlcValues read;
    PolledValues result;
    // What was read before a request failed is as current as a full refresh.
    (void)source_->Refresh(points, read);
    result.values.assign(read.all().begin(), read.all().end());
    result.state = state_();
    result.writesSent = sent;
    QMetaObject::invokeMethod(this, [this, result] { emit polled(result); }, Qt::QueuedConnection);
    due = std::chrono::steady_clock::now() + kPollInterval;
    hold.lock();
  }
}

}  // namespace pv570
