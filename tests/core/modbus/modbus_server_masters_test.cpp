// SPDX-License-Identifier: GPL-3.0-or-later
// The served panel and its masters on TCP: no master can lock out the
// others, hold up the panel or keep the program from stopping, and the
// server closes what it opened exactly once. The bounds below only tell a
// hang from progress; none measures speed.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <modbus/modbus.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <future>
#include <thread>

#include "core/modbus/ModbusMessages.h"
#include "core/modbus/ModbusServer.h"

namespace pv570 {
namespace {

using namespace std::chrono_literals;

constexpr auto kBound = 5s;  // far beyond any timeout set here: past it, something hangs

std::unique_ptr<ModbusServer> Serve(ModbusServeLimits limits = {}) {
  ModbusLinkSettings settings;
  settings.addressing.defaultStation = 1;
  settings.tcp = {"127.0.0.1", 0};
  auto server = ModbusServer::Open(settings, {}, limits);
  EXPECT_TRUE(server) << server.error();
  return server ? std::move(server).value() : nullptr;
}

struct ClientClose {
  void operator()(modbus_t* client) const {
    modbus_close(client);
    modbus_free(client);
  }
};
using Client = std::unique_ptr<modbus_t, ClientClose>;

Client Connect(int port) {
  Client client(modbus_new_tcp("127.0.0.1", port));
  EXPECT_EQ(modbus_connect(client.get()), 0) << modbus_strerror(errno);
  modbus_set_response_timeout(client.get(), 5, 0);
  return client;
}

bool ReadsOne(const Client& client) {
  uint16_t word = 0;
  return modbus_read_registers(client.get(), 0, 1, &word) == 1;
}

bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  return done();
}

// A plain connection to the server, for bytes no Modbus library would send.
int ConnectRaw(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  return socket;
}

// A master that asks for 125 registers again and again and never reads a
// reply. Its socket is shut when it goes, which frees a server that blocks
// on it forever.
class StuckMaster {
 public:
  explicit StuckMaster(int port) : socket_(ConnectRaw(port)) {
    const int small = 4096;  // so the replies pile up soon
    setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    flood_ = std::thread([this] {
      const uint8_t ask[] = {0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x01, 0x03, 0x00, 0x00, 0x00, 0x7D};
      while (!quit_) {
        if (::send(socket_, ask, sizeof ask, MSG_NOSIGNAL) < 0) {
          dropped_ = true;
          return;
        }
      }
    });
  }
  ~StuckMaster() {
    quit_ = true;
    ::shutdown(socket_, SHUT_RDWR);
    flood_.join();
    ::close(socket_);
  }
  // The server closed the connection.
  bool dropped() const { return dropped_; }

 private:
  int socket_;
  std::atomic<bool> quit_{false}, dropped_{false};
  std::thread flood_;
};

TEST(ModbusServerMasters, AMasterThatNeverReadsIsDroppedWhileAnotherIsServedAndStopIsPrompt) {
  ModbusServeLimits limits;
  limits.send = 1s;
  auto server = Serve(limits);
  ASSERT_TRUE(server);
  Client served;
  std::atomic<int> refreshes{0};
  std::jthread panel([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      PlcValues values;
      (void)server->Refresh({}, values);
      ++refreshes;
      std::this_thread::sleep_for(5ms);
    }
  });
  {
    StuckMaster stuck(server->port());
    served = Connect(server->port());
    // The second master and the panel go on while the first fills every buffer.
    const auto deadline = std::chrono::steady_clock::now() + 3 * kBound;
    for (int reads = 0; !stuck.dropped() && std::chrono::steady_clock::now() < deadline; ++reads) {
      ASSERT_TRUE(ReadsOne(served)) << "read " << reads << ": " << modbus_strerror(errno);
      const int before = refreshes;
      ASSERT_TRUE(WaitUntil([&] { return refreshes > before; })) << "the panel waits on a master";
    }
    EXPECT_TRUE(stuck.dropped());
    EXPECT_TRUE(WaitUntil([&] { return server->state().masters == 1; }));
    EXPECT_TRUE(ReadsOne(served));
  }
  panel.request_stop();
  panel.join();

  // Stopping while another master floods the server.
  std::optional<StuckMaster> flooding(std::in_place, server->port());
  ASSERT_TRUE(ReadsOne(served));
  auto stopping = std::async(std::launch::async, [&] { server.reset(); });
  const bool prompt = stopping.wait_for(kBound) == std::future_status::ready;
  flooding.reset();  // frees a server that would block on it for good
  EXPECT_TRUE(prompt) << "the stop waits on a master";
}

TEST(ModbusServerMasters, AnIdleMasterMakesRoomForTheNext) {
  ModbusServeLimits limits;
  limits.masters = 1;
  limits.idle = 300ms;
  auto server = Serve(limits);
  ASSERT_TRUE(server);
  const Client first = Connect(server->port());
  ASSERT_TRUE(ReadsOne(first));
  // The only place is taken: the second waits until the first has been silent too long.
  const Client second = Connect(server->port());
  EXPECT_TRUE(ReadsOne(second)) << modbus_strerror(errno);
  EXPECT_EQ(server->state().masters, 1);
  EXPECT_FALSE(ReadsOne(first)) << "the idle master was let go";
}

TEST(ModbusServerMasters, TheStateCountsTheMastersConnectedNow) {
  auto server = Serve();
  ASSERT_TRUE(server);
  EXPECT_EQ(server->state().Describe(), msg::kModbusNoMaster.str());
  std::vector<Client> masters;
  for (int i = 0; i < 3; ++i) {
    masters.push_back(Connect(server->port()));
    ASSERT_TRUE(ReadsOne(masters.back()));
  }
  ASSERT_TRUE(WaitUntil([&] { return server->state().masters == 3; }));
  EXPECT_TRUE(server->state().answering());
  EXPECT_EQ(server->state().Describe(), msg::ModbusMastersConnected(3));

  masters.pop_back();
  EXPECT_TRUE(WaitUntil([&] { return server->state().masters == 2; }));
  masters.clear();
  ASSERT_TRUE(WaitUntil([&] { return server->state().masters == 0; }));
  EXPECT_FALSE(server->state().answering()) << "connected after every master has gone";
  EXPECT_EQ(server->state().Describe(), msg::kModbusNoMaster.str());
}

// A file opened by another thread while the server stops may get the number
// of a socket the server has just closed; the server must not close it again.
TEST(ModbusServerMasters, HalfARequestHoldsUpNobody) {
  auto server = Serve();
  ASSERT_TRUE(server);
  const int slow = ConnectRaw(server->port());
  const uint8_t ask[] = {0x12, 0x34, 0x00, 0x00, 0x00, 0x06, 0x07, 0x03, 0x00, 0x04, 0x00, 0x01};
  ASSERT_EQ(::send(slow, ask, 8, MSG_NOSIGNAL), 8);
  std::this_thread::sleep_for(100ms);  // so the server has the first piece alone
  const Client other = Connect(server->port());
  ASSERT_EQ(modbus_write_register(other.get(), 4, 0x0017), 1) << modbus_strerror(errno);
  ASSERT_EQ(::send(slow, ask + 8, 4, MSG_NOSIGNAL), 4);
  const timeval wait{5, 0};
  setsockopt(slow, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::vector<uint8_t> reply(11);
  size_t got = 0;
  for (ssize_t n = 1; got < reply.size() && n > 0; got += size_t(std::max<ssize_t>(n, 0))) {
    n = ::recv(slow, reply.data() + got, reply.size() - got, 0);
  }
  EXPECT_EQ(reply, (std::vector<uint8_t>{0x12, 0x34, 0x00, 0x00, 0x00, 0x05, 0x07, 0x03, 0x02, 0x00, 0x17}));
  ::close(slow);
}

TEST(ModbusServerMasters, StoppingClosesEachDescriptorOnce) {
  for (int round = 0; round < 10; ++round) {
    auto server = Serve();
    ASSERT_TRUE(server);
    const Client master = Connect(server->port());
    ASSERT_TRUE(ReadsOne(master));

    std::atomic<bool> stopped{false};
    std::vector<int> taken;  // numbers the server gave up, now /dev/null
    std::thread other([&] {
      const int first = ::open("/dev/null", O_RDONLY);
      while (!stopped) {
        const int file = ::open("/dev/null", O_RDONLY);
        if (file < first) {
          taken.push_back(file);
        } else {
          ::close(file);
        }
      }
      ::close(first);
    });
    server.reset();
    stopped = true;
    other.join();
    for (const int file : taken) {
      EXPECT_NE(::fcntl(file, F_GETFD), -1) << "descriptor " << file << " closed under another file";
      ::close(file);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace pv570
