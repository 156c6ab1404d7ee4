// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusConnection.h"

#include <modbus/modbus.h>

#include <cerrno>

#include "core/modbus/ModbusMessages.h"

namespace pv570 {

namespace {

void SetTimeout(modbus_t* context, std::chrono::microseconds timeout, bool response) {
  // The value is split into whole seconds and the rest: 1,500,000 µs becomes 1 s and 500,000 µs.
  const auto us = static_cast<uint32_t>(timeout.count());
  if (response) {
    // The response timeout bounds the wait for a reply; the byte timeout bounds each gap between
    // its bytes.
    modbus_set_response_timeout(context, us / 1'000'000, us % 1'000'000);
  } else {
    modbus_set_byte_timeout(context, us / 1'000'000, us % 1'000'000);
  }
}

}  // namespace

Result<std::unique_ptr<ModbusConnection>> ModbusConnection::Open(const ModbusLinkSettings& settings) {
  const std::string where = settings.Where();
  modbus_t* context = nullptr;
  if (settings.serial) {
    const ModbusSerial& s = *settings.serial;
    context = modbus_new_rtu(s.device.c_str(), s.baud, s.parity, s.dataBits, s.stopBits);
  } else {
    // modbus_new_tcp_pi takes the port as a service string, so the number is converted here.
    context = modbus_new_tcp_pi(settings.tcp.host.c_str(), std::to_string(settings.tcp.port).c_str());
  }
  // A null context leaves the reason in errno.
  if (!context) return Error{msg::ModbusCannotOpen(where, modbus_strerror(errno))};
  SetTimeout(context, settings.timeout, true);
  // The byte timeout is a quarter of the response timeout but never under 20 ms: 1 s gives 250 ms,
  // and 40 ms gives 20 ms.
  SetTimeout(context, std::max(settings.timeout / 4, std::chrono::milliseconds(20)), false);
  if (modbus_connect(context) != 0) {
    // errno is read before modbus_free can change it, and the context is freed here because no
    // connection owns it yet.
    const std::string reason = modbus_strerror(errno);
    modbus_free(context);
    return Error{settings.serial ? msg::ModbusCannotOpen(where, reason) : msg::ModbusCannotConnect(where, reason)};
  }
  // From here the connection owns the context; its destructor closes and frees it.
  return std::unique_ptr<ModbusConnection>(new ModbusConnection(context, settings));
}

ModbusConnection::ModbusConnection(modbus_t* context, const ModbusLinkSettings& settings)
    : context_(context), where_(settings.Where()), tcp_(!settings.serial) {}

ModbusConnection::~ModbusConnection() {
  modbus_close(context_);
  modbus_free(context_);
}

ModbusOutcome ModbusConnection::Check(int station, int result) {
  // libmodbus calls return -1 and set errno on failure, so any non-negative result is success.
  if (result >= 0) return {};
  // errno is copied at once, before any other call can overwrite it.
  const int error = errno;
  ModbusOutcome outcome;
  // libmodbus reports a Modbus exception as MODBUS_ENOBASE plus its code, so subtracting the base
  // recovers the code: MODBUS_ENOBASE + 2 gives exception code 2.
  if (error > MODBUS_ENOBASE && error <= EMBXGTAR) {
    outcome.kind = ModbusFaultKind::Exception;
    outcome.exceptionCode = error - MODBUS_ENOBASE;
    outcome.message = msg::ModbusException(where_, station, outcome.exceptionCode);
    return outcome;
  }
  if (error == ETIMEDOUT) {
    outcome.kind = ModbusFaultKind::NoAnswer;
    outcome.message = msg::ModbusNoAnswer(where_, station);
  } else if (error >= EMBBADCRC && error <= EMBBADSLAVE) {
    outcome.kind = ModbusFaultKind::BadReply;
    outcome.message = msg::ModbusBadReply(where_, station, modbus_strerror(error));
  } else if (tcp_ && (error == ECONNRESET || error == EPIPE || error == ECONNABORTED || error == ENOTCONN)) {
    // libmodbus reports the end of the stream as a reset too.
    outcome.kind = ModbusFaultKind::LineLost;
    outcome.message = msg::ModbusClosed(where_);
  } else {
    outcome.kind = ModbusFaultKind::LineLost;
    outcome.message = msg::ModbusLineFailed(where_, modbus_strerror(error));
  }
  // What is left of a bad or late reply must not be taken for the answer
  // to the next request. A lost line is closed by its owner, who opens it
  // again on the next call.
  if (outcome.kind != ModbusFaultKind::LineLost) modbus_flush(context_);
  return outcome;
}

ModbusOutcome ModbusConnection::ReadBits(int station, bool inputs, int address, std::span<uint8_t> into) {
  // The station is set before each request, so one connection can serve every station.
  modbus_set_slave(context_, station);
  const int n = static_cast<int>(into.size());
  // inputs selects discrete inputs (function 2) over coils (function 1).
  return Check(station, inputs ? modbus_read_input_bits(context_, address, n, into.data())
                               : modbus_read_bits(context_, address, n, into.data()));
}

ModbusOutcome ModbusConnection::ReadRegisters(int station, bool inputs, int address, std::span<uint16_t> into) {
  modbus_set_slave(context_, station);
  const int n = static_cast<int>(into.size());
  // inputs selects input registers (function 4) over holding registers (function 3).
  return Check(station, inputs ? modbus_read_input_registers(context_, address, n, into.data())
                               : modbus_read_registers(context_, address, n, into.data()));
}

ModbusOutcome ModbusConnection::WriteBits(int station, int address, std::span<const uint8_t> bits) {
  modbus_set_slave(context_, station);
  // A single bit goes out as a write single coil (function 5), and several as write multiple coils
  // (function 15).
  if (bits.size() == 1) return Check(station, modbus_write_bit(context_, address, bits[0]));
  return Check(station, modbus_write_bits(context_, address, static_cast<int>(bits.size()), bits.data()));
}

ModbusOutcome ModbusConnection::WriteRegisters(int station, int address, std::span<const uint16_t> words) {
  modbus_set_slave(context_, station);
  // A single word goes out as function 6, and several as function 16.
  if (words.size() == 1) return Check(station, modbus_write_register(context_, address, words[0]));
  return Check(station, modbus_write_registers(context_, address, static_cast<int>(words.size()), words.data()));
}

}  // namespace pv570
