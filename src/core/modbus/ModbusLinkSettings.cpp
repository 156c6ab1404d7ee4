// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusLinkSettings.h"

#include <array>
#include <charconv>

#include "core/image/ImageLayout.h"
#include "core/modbus/ModbusMessages.h"
#include "core/project/LinkDefaults.h"

namespace pv570 {

namespace {

// The baud codes of the header index this list (the Modbus protocols add no offset).
constexpr std::array<int, 7> kBauds = {1200, 2400, 4800, 9600, 19200, 38400, 115200};

}  // namespace

// A serial link is named by its device alone, a TCP link by host and port: host plc with port 502
// gives plc:502.
std::string ModbusLinkSettings::Where() const {
  if (serial) return serial->device;
  return tcp.host + ":" + std::to_string(tcp.port);
}

// The size check means an image too short to hold the protocol byte yields 0, which
// LinkSettingsFromImage then refuses as not a Modbus protocol.
int ImageProtocol(std::span<const uint8_t> image) {
  return image.size() > image_header::kProtocol ? image[image_header::kProtocol] : 0;
}

Result<ModbusLinkSettings> LinkSettingsFromImage(std::span<const uint8_t> image) {
  const int protocol = ImageProtocol(image);
  if (protocol == 16) return Error{msg::kModbusAsciiUnsupported.str()};
  if (protocol != 3 && protocol != 19 && protocol != kModbusServerProtocol) {
    return Error{msg::ModbusNotAModbusProtocol(protocol)};
  }
  namespace at = image_header;
  ModbusLinkSettings settings;
  ModbusSerial serial;
  // The serial fields are read only when the image reaches past the parity byte; a shorter image
  // keeps ModbusSerial's defaults (9600 baud, 8 data bits, no parity, 1 stop bit). A baud code
  // past the table, such as 7, also keeps 9600. Parity 1 is odd, 2 is even, and any other value is
  // none. Station 0 keeps the addressing's default.
  if (image.size() > at::kParity) {
    const uint8_t baud = image[at::kBaudCode];
    if (baud < kBauds.size()) serial.baud = kBauds[baud];
    if (image[at::kDataBits] == 7) serial.dataBits = 7;
    if (image[at::kStopBits] == 2) serial.stopBits = 2;
    serial.parity = image[at::kParity] == 1 ? 'O' : image[at::kParity] == 2 ? 'E' : 'N';
    if (image[at::kPlcStation] != 0) settings.addressing.defaultStation = image[at::kPlcStation];
  }
  // The project's timeout where the protocol has one (its page offers it);
  // 0 would be no wait at all, so it keeps the usual one.
  if (image.size() > at::kTimeout + 1 && HasTimeoutField(static_cast<uint8_t>(protocol))) {
    // The timeout is two bytes, high byte first: bytes 1 and 244 give 256 + 244 = 500 ms.
    const int timeout = image[at::kTimeout] << 8 | image[at::kTimeout + 1];
    if (timeout > 0) settings.timeout = std::chrono::milliseconds(timeout);
  }
  // Serial is always set here, with an empty device that the caller fills in.
  settings.serial = serial;
  return settings;
}

Result<ModbusTcp> ParseHostPort(const std::string& text) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
    return Error{msg::ModbusBadHostPort(text)};
  }
  ModbusTcp tcp;
  tcp.host = text.substr(0, colon);
  // Because rfind takes the last colon, [::1]:502 splits into [::1] and 502, and the brackets are
  // then stripped to ::1. A bare [] is too short to strip.
  if (tcp.host.size() > 2 && tcp.host.front() == '[' && tcp.host.back() == ']') {
    tcp.host = tcp.host.substr(1, tcp.host.size() - 2);
  }
  const char* first = text.data() + colon + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, tcp.port);
  // from_chars must consume the whole rest of the text, so plc:502x is refused, and so is a port
  // of 0 or 70000.
  if (error != std::errc() || end != last || tcp.port < 1 || tcp.port > 65535) {
    return Error{msg::ModbusBadHostPort(text)};
  }
  return tcp;
}

}  // namespace pv570
