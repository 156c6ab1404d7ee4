// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a point of the image lives on a Modbus device: which of the four
// tables, which address there, and how many entries it takes. The image
// names a point by its area type code, address and sub-address; this turns
// that into the table and the PDU address (the address fields counted from
// 0), so that the planner and the link never look at area codes.

#include <cstdint>
#include <map>
#include <optional>

#include "core/Result.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

struct PanelImage;

// The four data tables. The numbers are the function codes that read them.
enum class ModbusTable : uint8_t { Coils = 1, DiscreteInputs = 2, HoldingRegisters = 3, InputRegisters = 4 };

inline bool IsBitTable(ModbusTable t) { return t == ModbusTable::Coils || t == ModbusTable::DiscreteInputs; }
inline bool IsWritable(ModbusTable t) { return t == ModbusTable::Coils || t == ModbusTable::HoldingRegisters; }

// What the image says about a point beyond its name: the register's width
// and whether its number is signed. A point names one place alone (an
// alarm is the coil it names, like a light), so a shape never stands for
// two places.
struct PointShape {
  int bytes = 2;
  bool signedValue = false;
};
using PointShapes = std::map<PlcPoint, PointShape>;
// The shapes of every register, set-register key and graph of the image.
PointShapes ShapesOf(const PanelImage& image);

struct ModbusPlace {
  int station = 1;
  ModbusTable table = ModbusTable::HoldingRegisters;
  int address = 0;   // PDU address of the first entry
  int count = 1;     // bits, or registers (2 for a 32-bit value)
  int bit = -1;      // a bit inside a register: its number 0..15; else -1
  bool operator==(const ModbusPlace&) const = default;
};

struct ModbusAddressing {
  int addressBase = 0;                // 1: the PLC's addresses are counted from 1
  std::optional<int> station;         // every point goes to this station
  int defaultStation = 1;             // for points whose record names station 0
};

// The place of `point`, or the message why it has none: an area without a
// standard table ("5x", "6x"), an area code this link does not know, or an
// address outside 0..65535 after the base is taken off.
Result<ModbusPlace> PlaceOf(const PlcPoint& point, const PointShape& shape, const ModbusAddressing& addressing);

}  // namespace pv570
