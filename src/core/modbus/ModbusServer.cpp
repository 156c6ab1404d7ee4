// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusServer.h"

#include <modbus/modbus.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "core/modbus/ModbusMessages.h"
#include "core/modbus/ModbusWords.h"

namespace pv570 {

namespace {

constexpr int kTableSize = 65536;

bool IsWriteFunction(int function) { return function == 5 || function == 6 || function == 15 || function == 16 || function == 22 || function == 23; }

}  // namespace

ModbusServer::ModbusServer(const ModbusLinkSettings& settings, PointShapes shapes)
    : settings_(settings), shapes_(std::move(shapes)) {}

Result<std::unique_ptr<ModbusServer>> ModbusServer::Open(const ModbusLinkSettings& settings, PointShapes shapes) {
  std::unique_ptr<ModbusServer> server(new ModbusServer(settings, std::move(shapes)));
  const std::string where = settings.Where();
  if (settings.serial) {
    const ModbusSerial& s = *settings.serial;
    server->context_ = modbus_new_rtu(s.device.c_str(), s.baud, s.parity, s.dataBits, s.stopBits);
  } else {
    server->context_ = modbus_new_tcp_pi(settings.tcp.host.c_str(), std::to_string(settings.tcp.port).c_str());
  }
  if (!server->context_) return Error{msg::ModbusCannotOpen(where, modbus_strerror(errno))};
  modbus_set_slave(server->context_, settings.addressing.station.value_or(settings.addressing.defaultStation));
  const int opened = settings.serial ? modbus_connect(server->context_) : modbus_tcp_pi_listen(server->context_, 1);
  if (opened < 0) return Error{msg::ModbusCannotOpen(where, modbus_strerror(errno))};
  if (!settings.serial) server->listener_ = opened;
  server->mapping_ = modbus_mapping_new(kTableSize, kTableSize, kTableSize, kTableSize);
  if (!server->mapping_) return Error{msg::ModbusCannotOpen(where, modbus_strerror(errno))};
  modbus_set_indication_timeout(server->context_, 0, 200'000);
  server->thread_ = std::thread([s = server.get()] { s->Serve(); });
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
  if (mapping_) modbus_mapping_free(mapping_);
}

void ModbusServer::Serve() {
  const bool tcp = !settings_.serial;
  int client = -1;
  uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
  while (!stop_) {
    const int watched = !tcp ? modbus_get_socket(context_) : (client >= 0 ? client : listener_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(watched, &readable);
    // Short enough that closing the window never waits on the line.
    timeval tick{0, 50'000};
    if (select(watched + 1, &readable, nullptr, nullptr, &tick) <= 0) continue;
    if (tcp && client < 0) {
      client = ::accept(listener_, nullptr, nullptr);
      if (client >= 0) modbus_set_socket(context_, client);
      continue;
    }
    const int length = modbus_receive(context_, query);
    if (length < 0) {
      if (tcp) {
        ::close(client);
        client = -1;
        modbus_set_socket(context_, -1);
      }
      continue;
    }
    if (length == 0) continue;  // a request for another station
    const int function = query[modbus_get_header_length(context_)];
    std::lock_guard<std::mutex> held(lock_);
    modbus_reply(context_, query, length, mapping_);
    state_.condition = ModbusLinkCondition::Connected;
    if (IsWriteFunction(function)) ++writes_;
  }
  if (client >= 0) ::close(client);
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
    if (!place) continue;
    const ModbusPlace& at = *place;
    switch (at.table) {
      case ModbusTable::Coils: values.Set(point, mapping_->tab_bits[at.address]); break;
      case ModbusTable::DiscreteInputs: values.Set(point, mapping_->tab_input_bits[at.address]); break;
      case ModbusTable::HoldingRegisters:
      case ModbusTable::InputRegisters: {
        const uint16_t* table = at.table == ModbusTable::HoldingRegisters ? mapping_->tab_registers
                                                                          : mapping_->tab_input_registers;
        if (at.bit >= 0) {
          values.Set(point, (table[at.address] >> at.bit) & 1);
        } else {
          values.Set(point, ValueOfWords({table + at.address, size_t(at.count)}, settings_.wordOrder, shape.signedValue));
        }
        break;
      }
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
  std::lock_guard<std::mutex> held(lock_);
  // The panel's own tables: it may set what a client only reads.
  if (IsBitTable(at.table)) {
    (at.table == ModbusTable::Coils ? mapping_->tab_bits : mapping_->tab_input_bits)[at.address] = write.value != 0;
    return Status::Ok();
  }
  uint16_t* table = at.table == ModbusTable::HoldingRegisters ? mapping_->tab_registers : mapping_->tab_input_registers;
  if (at.bit >= 0) {
    const auto mask = static_cast<uint16_t>(1u << at.bit);
    table[at.address] = static_cast<uint16_t>(write.value != 0 ? table[at.address] | mask : table[at.address] & ~mask);
    return Status::Ok();
  }
  const auto words = WordsOfValue(write.value, at.count, settings_.wordOrder);
  for (int i = 0; i < at.count; ++i) table[at.address + i] = words[size_t(i)];
  return Status::Ok();
}

}  // namespace pv570
