// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusAddressing.h"

#include <variant>

#include "core/modbus/ModbusMessages.h"
#include "core/simulator/PanelImageReader.h"

namespace pv570 {

namespace {

// The area type codes of the Modbus areas as records carry them (the
// image reader gives alarms these codes too).
std::optional<ModbusTable> TableOf(int areaCode) {
  switch (areaCode) {
    case 0x00: return ModbusTable::Coils;
    case 0x80: return ModbusTable::DiscreteInputs;
    case 0x82: return ModbusTable::InputRegisters;
    case 0x02: return ModbusTable::HoldingRegisters;
    default: return std::nullopt;
  }
}

}  // namespace

PointShapes ShapesOf(const PanelImage& image) {
  PointShapes shapes;
  for (const PanelScreen& screen : image.screens) {
    for (const PanelItem& item : screen.items) {
      if (const auto* reg = std::get_if<PanelRegisterItem>(&item)) {
        shapes[reg->point] = {reg->bytes, reg->signedValue};
      } else if (const auto* key = std::get_if<PanelKeyItem>(&item)) {
        if (!key->point.bit && key->bytes > 0) shapes.try_emplace(key->point, PointShape{key->bytes, false});
      } else if (const auto* graph = std::get_if<PanelGraphItem>(&item)) {
        shapes.try_emplace(graph->point, PointShape{2, graph->signedValue});
      }
    }
  }
  return shapes;
}

Result<ModbusPlace> PlaceOf(const PlcPoint& point, const PointShape& shape, const ModbusAddressing& addressing) {
  if (point.areaCode == 0x42) return Error{msg::ModbusAreaWithoutTable("5x")};
  if (point.areaCode == 0x22) return Error{msg::ModbusAreaWithoutTable("6x")};
  const auto table = TableOf(point.areaCode);
  if (!table) return Error{msg::ModbusUnknownArea(point.areaCode)};

  ModbusPlace place;
  place.table = *table;
  place.station = addressing.station ? *addressing.station
                                     : (point.station != 0 ? point.station : addressing.defaultStation);
  int number = point.address;
  if (IsBitTable(*table)) {
    // A coil is its address, the sub-address and offset being 0.
    number = point.address + point.subAddress + point.bitOffset;
  } else if (point.bit) {
    // A bit of a register: the sub-address and the offset together number it.
    const int bit = point.subAddress + point.bitOffset;
    number = point.address + bit / 16;
    place.bit = bit % 16;
  } else if (shape.bytes >= 4) {
    place.count = 2;
  }
  place.address = number - addressing.addressBase;
  if (place.address < 0 || place.address + place.count > 65536) return Error{msg::ModbusAddressOutside(number)};
  return place;
}

}  // namespace pv570
