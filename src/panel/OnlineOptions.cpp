#include "panel/OnlineOptions.h"

#include <CLI/CLI.hpp>

#include "core/modbus/ModbusMaster.h"
#include "core/modbus/ModbusMessages.h"
#include "core/modbus/ModbusServer.h"
#include "core/simulator/PanelImageReader.h"
#include "panel/PanelMessages.h"

namespace pv570 {

void OnlineOptions::AddTo(CLI::App& app) {
  auto* rtu = app.add_option("--modbus-rtu", rtuDevice, msg::kPanelHelpModbusRtu.str());
  auto* tcpOption = app.add_option("--modbus-tcp", tcp, msg::kPanelHelpModbusTcp.str())->excludes(rtu);
  app.add_option("--baud", baud, msg::kPanelHelpBaud.str())->needs(rtu)->check(CLI::Range(50, 4'000'000));
  app.add_option("--parity", parity, msg::kPanelHelpParity.str())->needs(rtu)->check(CLI::IsMember({"none", "even", "odd"}));
  app.add_option("--stop-bits", stopBits, msg::kPanelHelpStopBits.str())->needs(rtu)->check(CLI::Range(1, 2));
  app.add_option("--station", station, msg::kPanelHelpStation.str())->check(CLI::Range(0, 247));
  app.add_option("--word-order", wordOrder, msg::kPanelHelpWordOrder.str())
      ->check(CLI::IsMember({"low-first", "high-first"}));
  app.add_option("--address-base", addressBase, msg::kPanelHelpAddressBase.str())->check(CLI::Range(0, 1));
  (void)tcpOption;
}

Result<ModbusLinkSettings> OnlineSettings(const OnlineOptions& options, std::span<const uint8_t> image) {
  auto settings = LinkSettingsFromImage(image);
  if (!settings) return settings;
  if (options.tcp) {
    auto tcp = ParseHostPort(*options.tcp);
    if (!tcp) return Error{tcp.error()};
    settings->serial.reset();
    settings->tcp = *tcp;
  } else {
    ModbusSerial& serial = *settings->serial;
    serial.device = *options.rtuDevice;
    if (options.baud) serial.baud = *options.baud;
    if (options.parity) serial.parity = *options.parity == "even" ? 'E' : *options.parity == "odd" ? 'O' : 'N';
    if (options.stopBits) serial.stopBits = *options.stopBits;
  }
  if (options.station) settings->addressing.station = *options.station;
  settings->addressing.addressBase = options.addressBase;
  settings->wordOrder = options.wordOrder == "high-first" ? WordOrder::HighFirst : WordOrder::LowFirst;
  return settings;
}

Result<OnlineLink> OpenOnline(const ModbusLinkSettings& settings, std::span<const uint8_t> image) {
  auto read = ReadPanelImage(std::vector<uint8_t>(image.begin(), image.end()));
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
  if (link.server) return [source] { return static_cast<const ModbusServer*>(source)->state(); };
  return [source] { return static_cast<const ModbusMaster*>(source)->state(); };
}

std::string DescribeOnline(const OnlineLink& link) {
  return LinkStateOf(link)().DescribeAll();
}

}  // namespace pv570
