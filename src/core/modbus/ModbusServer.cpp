// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusServer.h"

#include <fcntl.h>
#include <modbus/modbus.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "core/modbus/ModbusMessages.h"
#include "core/modbus/ModbusTcpFrames.h"
#include "core/modbus/ModbusWords.h"

namespace pv570 {

namespace {

// The send buffer of each master's connection (the system doubles it).
constexpr int kMasterSendBuffer = 16 * 1024;

using Clock = std::chrono::steady_clock;

// Short enough that closing the window never waits on the line.
constexpr int kTickMs = 50;
// Connections the system holds for us while every place is taken.
constexpr int kBacklog = 16;

}  // namespace

struct ModbusServer::Master {
  int socket = -1;
  std::vector<uint8_t> received;
  Clock::time_point heard;
  bool asked = false;  // has sent a request
  bool gone = false;   // to be dropped
};

ModbusServer::ModbusServer(const ModbusLinkSettings& settings, PointShapes shapes, ModbusServeLimits limits)
    : settings_(settings), shapes_(std::move(shapes)), limits_(limits) {
  state_.masters = 0;
}

Result<std::unique_ptr<ModbusServer>> ModbusServer::Open(const ModbusLinkSettings& settings, PointShapes shapes,
                                                         ModbusServeLimits limits) {
  std::unique_ptr<ModbusServer> server(new ModbusServer(settings, std::move(shapes), limits));
  const std::string where = settings.Where();
  if (settings.serial) {
    const ModbusSerial& s = *settings.serial;
    server->context_ = modbus_new_rtu(s.device.c_str(), s.baud, s.parity, s.dataBits, s.stopBits);
  } else {
    server->context_ = modbus_new_tcp_pi(settings.tcp.host.c_str(), std::to_string(settings.tcp.port).c_str());
  }
  if (!server->context_) return Error{msg::ModbusCannotOpen(where, modbus_strerror(errno))};
  modbus_set_slave(server->context_, settings.addressing.station.value_or(settings.addressing.defaultStation));
  // The listener is ours alone: the context never holds it, nor any
  // master's connection, so each is closed exactly once.
  const int opened = settings.serial ? modbus_connect(server->context_) : modbus_tcp_pi_listen(server->context_, kBacklog);
  if (opened < 0) return Error{msg::ModbusCannotOpen(where, modbus_strerror(errno))};
  if (!settings.serial) {
    server->listener_ = opened;
    // A caller that left between the poll and the accept must not block it.
    ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) | O_NONBLOCK);
  }
  modbus_set_indication_timeout(server->context_, 0, 200'000);
  server->thread_ = std::thread([s = server.get()] { s->listener_ >= 0 ? s->ServeTcp() : s->ServeLine(); });
  return server;
}

ModbusServer::~ModbusServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
  if (context_) {
    modbus_close(context_);
    modbus_free(context_);
  }
}

std::vector<uint8_t> ModbusServer::Apply(std::span<const uint8_t> request) {
  std::lock_guard<std::mutex> held(lock_);
  std::vector<uint8_t> reply = tables_.Answer(request);
  if (!reply.empty() && IsModbusWriteFunction(reply[0])) ++writes_;
  // Said before the reply leaves, so a master that has its answer sees the
  // link connected.
  state_.condition = ModbusLinkCondition::Connected;
  state_.masters = std::max(state_.masters.value_or(0), 1);
  return reply;
}

void ModbusServer::Publish(int masters, bool served) {
  std::lock_guard<std::mutex> held(lock_);
  state_.masters = masters;
  state_.condition = served ? ModbusLinkCondition::Connected : ModbusLinkCondition::Connecting;
}

bool ModbusServer::SendAll(int socket, std::span<const uint8_t> bytes) const {
  // The socket's send time bounds each attempt; a reply taken in pieces
  // still has one send time in all.
  const auto deadline = Clock::now() + limits_.send;
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes = bytes.subspan(size_t(sent));
    if (!bytes.empty() && (stop_ || Clock::now() > deadline)) return false;
  }
  return true;
}

bool ModbusServer::Hear(Master& master) {
  uint8_t chunk[512];
  const ssize_t got = ::recv(master.socket, chunk, sizeof chunk, MSG_DONTWAIT);
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  if (got == 0) return false;  // the master closed the connection
  master.heard = Clock::now();
  master.received.insert(master.received.end(), chunk, chunk + got);
  for (;;) {
    const ModbusTcpScan scan = ScanModbusTcp(master.received);
    if (scan.kind == ModbusTcpScan::Kind::Broken) return false;
    if (scan.kind == ModbusTcpScan::Kind::NeedMore) return true;
    const std::span<const uint8_t> request(master.received.data(), scan.length);
    const std::vector<uint8_t> reply = ModbusTcpReply(request, Apply(request.subspan(kModbusTcpHeader)));
    master.received.erase(master.received.begin(), master.received.begin() + ptrdiff_t(scan.length));
    master.asked = true;
    if (!SendAll(master.socket, reply)) return false;
  }
}

void ModbusServer::ServeTcp() {
  std::vector<Master> masters;
  std::vector<pollfd> watched;
  while (!stop_) {
    watched.clear();
    for (const Master& m : masters) watched.push_back({m.socket, POLLIN, 0});
    // While every place is taken, newcomers wait in the listener's backlog.
    const bool room = int(masters.size()) < limits_.masters;
    if (room) watched.push_back({listener_, POLLIN, 0});
    const int ready = ::poll(watched.data(), watched.size(), kTickMs);
    const auto now = Clock::now();
    for (size_t i = 0; ready > 0 && i < masters.size(); ++i) {
      if (watched[i].revents != 0) masters[i].gone = !Hear(masters[i]);
    }
    for (Master& m : masters) {
      if (now - m.heard > limits_.idle) m.gone = true;
      if (m.gone) ::close(m.socket);
    }
    std::erase_if(masters, [](const Master& m) { return m.gone; });
    if (ready > 0 && room && (watched.back().revents & POLLIN)) {
      const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (socket >= 0) {
        const auto ms = limits_.send.count();
        const timeval limit{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>(ms % 1000 * 1000)};
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        // A reply is a few hundred bytes: a small send buffer lets a master
        // that stops reading show itself after a few replies, not after the
        // megabytes the system would otherwise queue for it.
        const int buffer = kMasterSendBuffer;
        ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
        masters.push_back({socket, {}, Clock::now(), false, false});
      }
    }
    Publish(int(masters.size()), std::any_of(masters.begin(), masters.end(), [](const Master& m) { return m.asked; }));
  }
  for (const Master& m : masters) ::close(m.socket);
}

void ModbusServer::ServeLine() {
  uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
  std::optional<Clock::time_point> heard;
  while (!stop_) {
    pollfd line{modbus_get_socket(context_), POLLIN, 0};
    const bool recent = heard && Clock::now() - *heard <= limits_.idle;
    Publish(recent ? 1 : 0, recent);
    if (::poll(&line, 1, kTickMs) <= 0) continue;
    const int length = modbus_receive(context_, query);
    // Nothing whole, or a request for another station.
    const int header = modbus_get_header_length(context_);
    if (length <= header + 2) continue;
    heard = Clock::now();
    const std::vector<uint8_t> pdu = Apply({query + header, size_t(length - header - 2)});
    if (query[0] == MODBUS_BROADCAST_ADDRESS) continue;  // a broadcast is never answered
    std::vector<uint8_t> reply{query[0]};
    reply.insert(reply.end(), pdu.begin(), pdu.end());
    modbus_send_raw_request(context_, reply.data(), int(reply.size()));
  }
}

int ModbusServer::port() const {
  if (listener_ < 0) return 0;
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  if (getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size) != 0) return 0;
  if (bound.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port);
  return ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
}

ModbusLinkState ModbusServer::state() const {
  std::lock_guard<std::mutex> held(lock_);
  return state_;
}

Status ModbusServer::Refresh(const std::vector<PlcPoint>& points, PlcValues& values) {
  std::lock_guard<std::mutex> held(lock_);
  for (const PlcPoint& point : points) {
    const auto shape = shapes_.count(point) ? shapes_.at(point) : PointShape{};
    auto place = PlaceOf(point, shape, settings_.addressing);
    if (!place || place->address + place->count > ModbusTables::kSize) continue;
    const ModbusPlace& at = *place;
    const auto address = size_t(at.address);
    if (IsBitTable(at.table)) {
      values.Set(point, tables_.bits(at.table)[address]);
      continue;
    }
    const auto table = tables_.registers(at.table);
    if (at.bit >= 0) {
      values.Set(point, (table[address] >> at.bit) & 1);
    } else {
      values.Set(point, ValueOfWords(table.subspan(address, size_t(at.count)), settings_.wordOrder, shape.signedValue));
    }
  }
  return Status::Ok();
}

Status ModbusServer::Send(const PanelWrite& write) {
  PointShape shape = shapes_.count(write.point) ? shapes_.at(write.point) : PointShape{};
  if (write.bytes > 0) shape.bytes = write.bytes;
  auto place = PlaceOf(write.point, shape, settings_.addressing);
  if (!place) return Error{place.error()};
  const ModbusPlace& at = *place;
  if (at.address + at.count > ModbusTables::kSize) return Error{msg::ModbusAddressOutside(at.address + at.count - 1)};
  const auto address = size_t(at.address);
  std::lock_guard<std::mutex> held(lock_);
  // The panel's own tables: it may set what a client only reads.
  if (IsBitTable(at.table)) {
    tables_.bits(at.table)[address] = write.value != 0;
    return Status::Ok();
  }
  const auto table = tables_.registers(at.table);
  if (at.bit >= 0) {
    const auto mask = static_cast<uint16_t>(1u << at.bit);
    table[address] = static_cast<uint16_t>(write.value != 0 ? table[address] | mask : table[address] & ~mask);
    return Status::Ok();
  }
  const auto words = WordsOfValue(write.value, at.count, settings_.wordOrder);
  for (size_t i = 0; i < size_t(at.count); ++i) table[address + i] = words[i];
  return Status::Ok();
}

}  // namespace pv570
