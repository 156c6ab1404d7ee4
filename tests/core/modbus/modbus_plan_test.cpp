// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/modbus/ModbusAddressing.h"
#include "core/modbus/ModbusReadPlan.h"
#include "core/modbus/ModbusWords.h"

namespace pv570 {
namespace {

using T = ModbusTable;

// A place for a whole value, not a bit, since the bit is -1.
ModbusPlace At(T table, int address, int count = 1, int station = 1) { return {station, table, address, count, -1}; }

// Places are sorted and joined per table and station, gaps included: 10, 11, 12 and 40 give one
// request from 10 for 31 registers. A request holds at most 125 registers or 2,000 bits, and a
// multi-word value stays in one request: 0 plus 124..125 would need 126, so it splits.
TEST(ModbusReadPlan, JoinsNeighboursWithinTheFunctionsLimits) {
  struct Case {
    const char* name;
    std::vector<ModbusPlace> places;
    std::vector<ModbusRequest> requests;
  };
  const Case cases[] = {
      {"nothing to read", {}, {}},
      {"one register", {At(T::HoldingRegisters, 7)}, {{1, T::HoldingRegisters, 7, 1}}},
      {"neighbours and a gap in one request, in any order",
       {At(T::HoldingRegisters, 12), At(T::HoldingRegisters, 10), At(T::HoldingRegisters, 11), At(T::HoldingRegisters, 40)},
       {{1, T::HoldingRegisters, 10, 31}}},
      {"the same register twice", {At(T::HoldingRegisters, 5), At(T::HoldingRegisters, 5, 2)},
       {{1, T::HoldingRegisters, 5, 2}}},
      {"125 registers are one request, 126 two",
       {At(T::HoldingRegisters, 0), At(T::HoldingRegisters, 124), At(T::HoldingRegisters, 125)},
       {{1, T::HoldingRegisters, 0, 125}, {1, T::HoldingRegisters, 125, 1}}},
      {"a 32-bit value is never split over two requests",
       {At(T::InputRegisters, 0), At(T::InputRegisters, 124, 2)},
       {{1, T::InputRegisters, 0, 1}, {1, T::InputRegisters, 124, 2}}},
      {"2,000 bits are one request, 2,001 two",
       {At(T::Coils, 100), At(T::Coils, 2099), At(T::Coils, 2100)},
       {{1, T::Coils, 100, 2000}, {1, T::Coils, 2100, 1}}},
      {"tables and stations are never joined",
       {At(T::Coils, 1), At(T::DiscreteInputs, 2), At(T::HoldingRegisters, 3), At(T::InputRegisters, 4),
        At(T::HoldingRegisters, 4, 1, 2)},
       {{1, T::Coils, 1, 1},
        {1, T::DiscreteInputs, 2, 1},
        {1, T::HoldingRegisters, 3, 1},
        {1, T::InputRegisters, 4, 1},
        {2, T::HoldingRegisters, 4, 1}}},
  };
  for (const Case& c : cases) {
    const auto requests = PlanReads(c.places);
    EXPECT_EQ(requests, c.requests) << c.name;
    // Each place, duplicates included, must lie inside some planned request.
    for (const ModbusPlace& place : c.places) {
      EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [&](auto& r) { return Covers(r, place); })) << c.name;
    }
  }
}

// Area code 0x00 gives coils, 0x80 discrete inputs, 0x02 holding registers and 0x82 input
// registers. A shape of size 4 takes two registers, address base 1 moves 100 to 99, a station set
// for the link overrides the record's, and a record's station 0 becomes 1.
TEST(ModbusAddressing, PlacesPointsByAreaCode) {
  struct Case {
    const char* name;
    PlcPoint point;
    PointShape shape;
    ModbusAddressing addressing;
    ModbusPlace place;
  };
  const ModbusAddressing zero;
  ModbusAddressing fromOne;
  fromOne.addressBase = 1;
  ModbusAddressing forced;
  forced.station = 9;
  const Case cases[] = {
      {"coil", {1, 0x00, 20, 0, true, 0}, {}, zero, {1, T::Coils, 20, 1, -1}},
      {"discrete input", {3, 0x80, 20, 0, true, 0}, {}, zero, {3, T::DiscreteInputs, 20, 1, -1}},
      {"holding register", {1, 0x02, 100, 0, false, 0}, {}, zero, {1, T::HoldingRegisters, 100, 1, -1}},
      {"input register", {1, 0x82, 100, 0, false, 0}, {}, zero, {1, T::InputRegisters, 100, 1, -1}},
      {"32-bit register", {1, 0x02, 100, 0, false, 0}, {4, false}, zero, {1, T::HoldingRegisters, 100, 2, -1}},
      {"addresses documented from 1", {1, 0x02, 100, 0, false, 0}, {}, fromOne, {1, T::HoldingRegisters, 99, 1, -1}},
      {"the station set for the link", {1, 0x02, 5, 0, false, 0}, {}, forced, {9, T::HoldingRegisters, 5, 1, -1}},
      {"a record's station 0 takes the image's", {0, 0x02, 5, 0, false, 0}, {}, zero, {1, T::HoldingRegisters, 5, 1, -1}},
      {"a bit of a register", {1, 0x02, 8, 3, true, 0}, {}, zero, {1, T::HoldingRegisters, 8, 1, 3}},
  };
  for (const Case& c : cases) {
    auto place = PlaceOf(c.point, c.shape, c.addressing);
    ASSERT_TRUE(place) << c.name << ": " << place.error();
    EXPECT_EQ(*place, c.place) << c.name;
  }
}

// Areas 0x42, 0x22 and 0x14 have no Modbus table, and address 0 under base 1 would fall below
// zero; each error names the area or the address.
TEST(ModbusAddressing, RefusesAreasWithoutATableAndAddressesOutside) {
  ModbusAddressing fromOne;
  fromOne.addressBase = 1;
  const std::pair<PlcPoint, std::string> cases[] = {
      {{1, 0x42, 1, 0, false, 0}, "5x"},
      {{1, 0x22, 1, 0, false, 0}, "6x"},
      {{1, 0x14, 1, 0, false, 0}, "20"},
      {{1, 0x02, 0, 0, false, 0}, "0"},
  };
  for (const auto& [point, named] : cases) {
    auto place = PlaceOf(point, {}, fromOne);
    ASSERT_FALSE(place) << named;
    EXPECT_NE(place.error().find(named), std::string::npos) << place.error();
  }
  // A two-register value at 65535 would end past the last 16-bit address, so it is refused.
  EXPECT_FALSE(PlaceOf({1, 0x02, 65535, 0, false, 0}, {4, false}, {}));
}

// Two words give a 32-bit value in either order. All ones read as -1 when signed and as 0xFFFFFFFF
// when not; a single word of all ones reads as -1 or as 0xFFFF.
TEST(ModbusWords, ThirtyTwoBitValuesInEitherWordOrder) {
  const uint16_t lowFirst[] = {0x5678, 0x1234};
  const uint16_t highFirst[] = {0x1234, 0x5678};
  EXPECT_EQ(ValueOfWords(lowFirst, WordOrder::LowFirst, false), 0x12345678);
  EXPECT_EQ(ValueOfWords(highFirst, WordOrder::HighFirst, false), 0x12345678);
  EXPECT_EQ((WordsOfValue(0x12345678, 2, WordOrder::LowFirst)), (std::array<uint16_t, 2>{0x5678, 0x1234}));
  EXPECT_EQ((WordsOfValue(0x12345678, 2, WordOrder::HighFirst)), (std::array<uint16_t, 2>{0x1234, 0x5678}));
  const uint16_t minusOne[] = {0xFFFF, 0xFFFF};
  EXPECT_EQ(ValueOfWords(minusOne, WordOrder::LowFirst, true), -1);
  EXPECT_EQ(ValueOfWords(minusOne, WordOrder::LowFirst, false), 0xFFFFFFFF);
  EXPECT_EQ(ValueOfWords({minusOne, 1}, WordOrder::LowFirst, true), -1);
  EXPECT_EQ(ValueOfWords({minusOne, 1}, WordOrder::LowFirst, false), 0xFFFF);
}

}  // namespace
}  // namespace pv570
