// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModbusTestServer.h"

#include <arpa/inet.h>
#include <modbus/modbus.h>
#include <netinet/in.h>
#include <pty.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace pv570::test {

namespace {

// Each of the four tables gets this many entries from address 0, and SetRegister, Register, SetBit
// and Bit index them without a range check, so test addresses must stay below 4096.
constexpr int kTableSize = 4096;

// Loops because write may accept only part of the buffer; a zero or negative return ends the loop
// and the rest is not sent.
void WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n <= 0) return;
    bytes += n;
    size -= size_t(n);
  }
}

}  // namespace

std::unique_ptr<ModbusTestServer> ModbusTestServer::Tcp(int station) {
  std::unique_ptr<ModbusTestServer> server(new ModbusTestServer);
  server->context_ = modbus_new_tcp("127.0.0.1", 0);
  modbus_set_slave(server->context_, station);
  // A backlog of 1 fits Serve, which takes one client at a time.
  server->listener_ = modbus_tcp_listen(server->context_, 1);
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  // Port 0 above lets the system pick a free port; getsockname reads back the one actually bound,
  // so tests running side by side do not collide.
  getsockname(server->listener_, reinterpret_cast<sockaddr*>(&bound), &size);
  server->port_ = ntohs(bound.sin_port);
  server->where_ = "127.0.0.1:" + std::to_string(server->port_);
  server->Start();
  return server;
}

std::unique_ptr<ModbusTestServer> ModbusTestServer::Rtu(int station, int baud) {
  std::unique_ptr<ModbusTestServer> server(new ModbusTestServer);
  char name[128] = {};
  openpty(&server->line_, &server->peer_, name, nullptr, nullptr);
  termios raw{};
  tcgetattr(server->line_, &raw);
  // Raw mode on both ends turns off echo and line editing, so binary frames pass through the
  // pseudo-terminal byte for byte.
  cfmakeraw(&raw);
  tcsetattr(server->line_, TCSANOW, &raw);
  tcsetattr(server->peer_, TCSANOW, &raw);
  server->where_ = name;
  // Only baud_ decides the pacing in Answer; zero leaves replies immediate.
  server->baud_ = baud;
  // libmodbus reads and writes the descriptor it is given; the device it
  // names is never opened.
  server->context_ = modbus_new_rtu(name, 9600, 'N', 8, 1);
  modbus_set_slave(server->context_, station);
  modbus_set_socket(server->context_, server->line_);
  server->Start();
  return server;
}

void ModbusTestServer::Start() {
  // Called last by both factories: the thread reads context_ and the descriptors, so they must be
  // set before it starts.
  mapping_ = modbus_mapping_new(kTableSize, kTableSize, kTableSize, kTableSize);
  // A one-second indication timeout lets modbus_receive give up on a partial frame, so the loop
  // can return to checking stop_ and drop_.
  modbus_set_indication_timeout(context_, 1, 0);
  thread_ = std::thread([this] { Serve(); });
}

ModbusTestServer::~ModbusTestServer() {
  // The serving loop sees stop_ within one 20 ms select tick, or once a pending receive times out,
  // so join returns.
  stop_ = true;
  thread_.join();
  if (listener_ >= 0) ::close(listener_);
  if (peer_ >= 0) ::close(peer_);
  modbus_set_socket(context_, -1);
  if (line_ >= 0) ::close(line_);
  modbus_free(context_);
  modbus_mapping_free(mapping_);
}

void ModbusTestServer::Serve() {
  int client = -1;
  uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
  while (!stop_) {
    // The drop is carried out here, on the only thread that uses the client descriptor. The
    // exchange clears drop_, which is what DropClient waits for.
    if (client >= 0 && drop_.exchange(false)) {
      ::close(client);
      client = -1;
      modbus_set_socket(context_, -1);
    }
    // RTU always watches the line. TCP watches the listener until a client is accepted, then only
    // that client.
    const int watched = line_ >= 0 ? line_ : (client >= 0 ? client : listener_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(watched, &readable);
    timeval tick{0, 20'000};
    // The 20 ms tick bounds how long stop_ and drop_ wait to be noticed.
    if (select(watched + 1, &readable, nullptr, nullptr, &tick) <= 0) continue;
    if (line_ < 0 && client < 0) {
      client = ::accept(listener_, nullptr, nullptr);
      modbus_set_socket(context_, client);
      continue;
    }
    const int length = modbus_receive(context_, query);
    // On TCP a failed receive ends the client. On RTU a failed frame is skipped and the line stays
    // in use.
    if (length < 0 && line_ < 0) {
      // The client went away; wait for the next.
      ::close(client);
      client = -1;
      continue;
    }
    if (length > 0) Answer(watched, query, length);
  }
  if (client >= 0) ::close(client);
}

// header is the length of the frame head before the function code: 1 for RTU (station), 7 for TCP.
// For a TCP read of holding register 100, query[7] is 3 and query[8..9] are 0x00 0x64, logged as
// {unit, 3, 100}.
void ModbusTestServer::Answer(int fd, const uint8_t* query, int length) {
  const int header = modbus_get_header_length(context_);
  std::unique_lock<std::mutex> held(lock_);
  // Logged before any fault handling, so the log holds requests that were answered wrongly or not
  // at all.
  log_.push_back({query[header - 1], query[header], query[header + 1] << 8 | query[header + 2]});
  // Copied under the lock, so a concurrent AnswerWith takes effect from a whole request on.
  const ModbusAnswer answer = answer_;
  if (!holdOnly_.empty() && (query[header] == 3 || query[header] == 6 || query[header] == 16)) {
    const int first = query[header + 1] << 8 | query[header + 2];
    // Function 6 writes one register; 3 and 16 carry a quantity in bytes 3-4. With HoldOnly({100,
    // 101}), a read of 3 registers from 100 reaches 102 and is answered with exception 02.
    const int count = query[header] == 6 ? 1 : query[header + 3] << 8 | query[header + 4];
    for (int a = first; a < first + count; ++a) {
      if (std::find(holdOnly_.begin(), holdOnly_.end(), a) == holdOnly_.end()) {
        modbus_reply_exception(context_, query, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
        return;
      }
    }
  }
  if (baud_ > 0) {
    // The request's and the reply's time on a real line (an RTU reply to a
    // read: station, function, byte count, data, CRC).
    const int function = query[header];
    const int count = query[header + 3] << 8 | query[header + 4];
    // Bit reads take 5 + ceil(count/8) bytes, register reads 5 + 2·count, writes an 8-byte echo.
    // Example: an 8-byte read of 2 registers at 9600 baud gets a 9-byte reply, so 17 × 10,000,000
    // / 9600 ≈ 17708 µs. For writes the count is unused.
    const int reply = function <= 2 ? 5 + (count + 7) / 8 : function <= 4 ? 5 + 2 * count : 8;
    // The lock is released while sleeping, so the test's setters and Log are not held up by the
    // simulated line time.
    held.unlock();
    std::this_thread::sleep_for(std::chrono::microseconds(int64_t{length + reply} * 10'000'000 / baud_));
    held.lock();
  }
  switch (answer) {
    case ModbusAnswer::Reply: modbus_reply(context_, query, length, mapping_); break;
    case ModbusAnswer::Exception: modbus_reply_exception(context_, query, unsigned(exceptionCode_)); break;
    case ModbusAnswer::Silence: break;
    case ModbusAnswer::Garbage: {
      const uint8_t junk[] = {0x55, 0xAA, 0x13, 0x37, 0x00, 0xFF, 0x42, 0x10, 0x99, 0x01, 0x02, 0x03};
      // Written straight to the descriptor, bypassing libmodbus, so no header or CRC frames it.
      WriteAll(fd, junk, sizeof junk);
      break;
    }
    case ModbusAnswer::OtherRequest: {
      std::vector<uint8_t> other(query, query + length);
      // Swaps 3 and 4; any other function becomes 3. The reply is then built from the mapping for
      // the changed request.
      other[size_t(header)] = other[size_t(header)] == 3 ? 4 : 3;
      modbus_reply(context_, other.data(), length, mapping_);
      break;
    }
    case ModbusAnswer::HalfThenSilence: {
      // The start of a reply: the header as the request has it, the
      // function and a byte count promising more than ever comes.
      std::vector<uint8_t> half(query, query + header + 1);
      half.push_back(0x10);
      half.push_back(0x00);
      // Byte 0x10 promises 16 data bytes; only one follows, and no CRC is sent.
      WriteAll(fd, half.data(), half.size());
      break;
    }
  }
}

void ModbusTestServer::SetRegister(bool input, int address, uint16_t value) {
  std::lock_guard<std::mutex> held(lock_);
  (input ? mapping_->tab_input_registers : mapping_->tab_registers)[address] = value;
}

uint16_t ModbusTestServer::Register(bool input, int address) const {
  std::lock_guard<std::mutex> held(lock_);
  return (input ? mapping_->tab_input_registers : mapping_->tab_registers)[address];
}

void ModbusTestServer::SetBit(bool input, int address, bool value) {
  std::lock_guard<std::mutex> held(lock_);
  (input ? mapping_->tab_input_bits : mapping_->tab_bits)[address] = value ? 1 : 0;
}

bool ModbusTestServer::Bit(bool input, int address) const {
  std::lock_guard<std::mutex> held(lock_);
  return (input ? mapping_->tab_input_bits : mapping_->tab_bits)[address] != 0;
}

std::vector<ModbusLogged> ModbusTestServer::Log() const {
  std::lock_guard<std::mutex> held(lock_);
  return log_;
}

void ModbusTestServer::ClearLog() {
  std::lock_guard<std::mutex> held(lock_);
  log_.clear();
}

void ModbusTestServer::AnswerWith(ModbusAnswer answer, int exceptionCode) {
  std::lock_guard<std::mutex> held(lock_);
  answer_ = answer;
  exceptionCode_ = exceptionCode;
}

void ModbusTestServer::HoldOnly(std::vector<int> addresses) {
  std::lock_guard<std::mutex> held(lock_);
  holdOnly_ = std::move(addresses);
}

void ModbusTestServer::DropClient() {
  // Polls each millisecond for Serve to clear the flag, for at most 5 s. Without a connected
  // client, nothing clears it before the deadline.
  drop_ = true;
  // Done once the serving loop has closed it, so the test's next request
  // meets the closed connection.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (drop_ && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// done runs on the caller's thread every 5 ms. The final check after the deadline counts a
// condition met just at the end.
bool ModbusTestServer::WaitFor(const std::function<bool(const ModbusTestServer&)>& done, double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done(*this)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done(*this);
}

}  // namespace pv570::test
