// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real Modbus server (libmodbus) for tests and benchmarks: TCP on a free
// loopback port, or RTU on a pseudo-terminal pair whose other end the test
// opens as its serial port. It serves one table of each kind from address
// 0, keeps a log of the requests it received, and can be told to answer a
// request wrongly, to show how the link takes each fault.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct _modbus;
struct _modbus_mapping_t;

namespace pv570::test {

struct ModbusLogged {
  int station = 0;
  int function = 0;
  int address = 0;
  bool operator==(const ModbusLogged&) const = default;
};

// What the server does with one request.
enum class ModbusAnswer {
  Reply,           // as the request asks
  Exception,       // exception code `exceptionCode`
  Silence,         // nothing
  Garbage,         // bytes that are no reply
  OtherRequest,    // the reply to another request (another function code)
  HalfThenSilence, // the first bytes of a reply, then nothing
};

class ModbusTestServer {
 public:
  static std::unique_ptr<ModbusTestServer> Tcp(int station = 1);
  // `baud` > 0 paces the line like a real one (10 bits a byte).
  static std::unique_ptr<ModbusTestServer> Rtu(int station = 1, int baud = 0);
  ~ModbusTestServer();

  // "127.0.0.1:PORT" or the serial device to open.
  const std::string& where() const { return where_; }
  int port() const { return port_; }

  // The tables, changed under the server's lock.
  void SetRegister(bool input, int address, uint16_t value);
  uint16_t Register(bool input, int address) const;
  void SetBit(bool input, int address, bool value);
  bool Bit(bool input, int address) const;

  std::vector<ModbusLogged> Log() const;
  void ClearLog();
  // Answers every further request so; `exceptionCode` for Exception.
  void AnswerWith(ModbusAnswer answer, int exceptionCode = 2);
  // A sparse map: holding registers exist at `addresses` alone, and a read
  // that reaches any other one is answered with exception 02, as a PLC
  // with holes in its map does. Empty: every register exists again.
  void HoldOnly(std::vector<int> addresses);
  // TCP: closes the connection of the client served now (returning once it
  // is closed), as a PLC that drops a master does; the next client is taken
  // as ever.
  void DropClient();

  // Waits until `done` holds for the tables, at
  // most `seconds`; whether it came. `done` reads through the locked getters.
  bool WaitFor(const std::function<bool(const ModbusTestServer&)>& done, double seconds = 5) const;

 private:
  ModbusTestServer() = default;
  void Serve();
  void Answer(int fd, const uint8_t* query, int length);
  void Start();

  _modbus* context_ = nullptr;
  _modbus_mapping_t* mapping_ = nullptr;
  int listener_ = -1;  // TCP
  int line_ = -1;      // RTU: the master side of the pseudo-terminal
  int peer_ = -1;      // RTU: our own descriptor of the test's side, keeps it up
  int baud_ = 0;
  std::string where_;
  int port_ = 0;
  mutable std::mutex lock_;
  std::vector<ModbusLogged> log_;
  ModbusAnswer answer_ = ModbusAnswer::Reply;
  int exceptionCode_ = 2;
  std::vector<int> holdOnly_;
  std::atomic<bool> drop_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace pv570::test
