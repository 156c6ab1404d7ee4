// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/OnlineLink.h"

#include "core/modbus/ModbusMaster.h"
#include "core/modbus/ModbusServer.h"
#include "core/simulator/PanelImageReader.h"

namespace pv570 {

Result<ModbusLinkSettings> OnlineSettings(const OnlineOptions& options, std::span<const uint8_t> image) {
  auto settings = LinkSettingsFromImage(image);
  if (!settings) return settings;
  if (options.tcp) {
    auto tcp = ParseHostPort(*options.tcp);
    if (!tcp) return Error{tcp.error()};
    settings->serial.reset();
    settings->tcp = *tcp;
  } else {
    // This branch takes the image's serial settings as present and rtuDevice as set, so it expects
    // to be called only when options.online() holds and TCP was not chosen.
    ModbusSerial& serial = *settings->serial;
    serial.device = *options.rtuDevice;
    if (options.baud) serial.baud = *options.baud;
    // Only "even" and "odd" are recognised; any other text selects no parity.
    if (options.parity) serial.parity = *options.parity == "even" ? 'E' : *options.parity == "odd" ? 'O' : 'N';
    if (options.stopBits) serial.stopBits = *options.stopBits;
  }
  if (options.station) settings->addressing.station = *options.station;
  // The address base is always replaced, even by its default 0, unlike the optional overrides
  // above.
  settings->addressing.addressBase = options.addressBase;
  // Any word order other than "high-first" means low word first.
  settings->wordOrder = options.wordOrder == "high-first" ? WordOrder::HighFirst : WordOrder::LowFirst;
  return settings;
}

Result<OnlineLink> OpenOnline(const ModbusLinkSettings& settings, std::span<const uint8_t> image) {
  auto read = ReadPanelImage(std::vector<uint8_t>(image.begin(), image.end()));
  // An image that cannot be read still opens a link, with no point shapes.
  PointShapes shapes = read ? ShapesOf(*read) : PointShapes{};
  OnlineLink link;
  if (ImageProtocol(image) == kModbusServerProtocol) {
    auto server = ModbusServer::Open(settings, std::move(shapes));
    if (!server) return Error{server.error()};
    link.source = std::move(server).value();
    link.server = true;
  } else {
    link.source = std::make_unique<ModbusMaster>(settings, std::move(shapes));
  }
  return link;
}

std::function<ModbusLinkState()> LinkStateOf(const OnlineLink& link) {
  const PlcValueSource* source = link.source.get();
  // The static_cast depends on `server` matching the type OpenOnline stored; the lambda keeps a
  // raw pointer, so the link must outlive it.
  if (link.server) return [source] { return static_cast<const ModbusServer*>(source)->state(); };
  return [source] { return static_cast<const ModbusMaster*>(source)->state(); };
}

std::string DescribeOnline(const OnlineLink& link) {
  return LinkStateOf(link)().DescribeAll();
}

}  // namespace pv570
