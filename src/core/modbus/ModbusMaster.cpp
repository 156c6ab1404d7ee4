// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusMaster.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/modbus/ModbusMessages.h"
#include "core/modbus/ModbusWords.h"

namespace pv570 {
namespace {

// The PLC has no entry at some address of the request.
constexpr int kIllegalDataAddress = 2;

}  // namespace

namespace {

// Holding registers, and any value outside the other three cases, take the name that follows the
// switch.
std::string TableName(ModbusTable table) {
  switch (table) {
    case ModbusTable::Coils: return msg::kModbusCoils.str();
    case ModbusTable::DiscreteInputs: return msg::kModbusDiscreteInputs.str();
    case ModbusTable::InputRegisters: return msg::kModbusInputRegisters.str();
    case ModbusTable::HoldingRegisters: break;
  }
  return msg::kModbusHoldingRegisters.str();
}

}  // namespace

// Nothing is opened here; the first Refresh or Send connects.
ModbusMaster::ModbusMaster(ModbusLinkSettings settings, PointShapes shapes)
    : settings_(std::move(settings)), shapes_(std::move(shapes)) {}

ModbusMaster::~ModbusMaster() = default;

// A point with no entry in shapes_ gets a default PointShape.
PointShape ModbusMaster::ShapeOf(const PlcPoint& point) const {
  const auto it = shapes_.find(point);
  return it == shapes_.end() ? PointShape{} : it->second;
}

// Opens lazily. A live connection is kept, and after a failed open or a Drop the next Refresh or
// Send tries again. A failed open marks the link Failed and records the time.
Status ModbusMaster::Connect() {
  if (connection_) return Status::Ok();
  auto opened = ModbusConnection::Open(settings_);
  if (!opened) {
    state_.condition = ModbusLinkCondition::Failed;
    state_.message = opened.error();
    state_.lastErrorAt = std::chrono::system_clock::now();
    return Error{opened.error()};
  }
  connection_ = std::move(opened).value();
  return Status::Ok();
}

void ModbusMaster::Drop(const ModbusOutcome& outcome) {
  // A pulled adapter or a closed connection never works again as it is:
  // the next call opens the port or connects afresh, as after a failed open.
  if (outcome.kind == ModbusFaultKind::LineLost) connection_.reset();
}

void ModbusMaster::Prepare(const std::vector<PlcPoint>& points) {
  // The plan is reused while the same points come back. Split clears plannedFor_ so that the next
  // call plans anew with the learnt splits. An empty plan is always rebuilt.
  if (points == plannedFor_ && !requests_.empty()) return;
  plannedFor_ = points;
  placed_.clear();
  state_.offlineNote.clear();
  std::vector<ModbusPlace> places;
  for (const PlcPoint& point : points) {
    const PointShape shape = ShapeOf(point);
    auto place = PlaceOf(point, shape, settings_.addressing);
    // A point that PlaceOf cannot map stays out of placed_ and is never read; only its reason goes
    // into offlineNote.
    if (!place) {
      // Told once per area, not once per point.
      if (state_.offlineNote.find(place.error()) == std::string::npos) {
        state_.offlineNote += (state_.offlineNote.empty() ? "" : " ") + place.error();
      }
      continue;
    }
    placed_.push_back({point, shape, *place});
    places.push_back(*place);
  }
  requests_ = PlanReads(std::move(places), splits_);
}

std::vector<ModbusRequest> ModbusMaster::Plan(const std::vector<PlcPoint>& points) {
  Prepare(points);
  return requests_;
}

// Every fault other than Exception, including BadReply and LineLost, shows as NoAnswer. A success
// sets Connected but keeps message and lastErrorAt, which Describe then shows as an earlier error.
Status ModbusMaster::Settle(const ModbusOutcome& outcome) {
  if (outcome) {
    state_.condition = ModbusLinkCondition::Connected;
    return Status::Ok();
  }
  Drop(outcome);
  state_.condition =
      outcome.kind == ModbusFaultKind::Exception ? ModbusLinkCondition::Exception : ModbusLinkCondition::NoAnswer;
  state_.exceptionCode = outcome.exceptionCode;
  state_.message = outcome.message;
  state_.lastErrorAt = std::chrono::system_clock::now();
  return Error{outcome.message};
}

// Reads the request's whole span and hands each covered point its slice: for a request at 100, a
// place at 104 takes entry 4. A register point with a bit takes that bit alone, so word 5 with bit
// 2 gives 1. Otherwise the point's count words become one value in the link's word order. On a
// fault no value is set, so the values keep what was last read.
ModbusOutcome ModbusMaster::Run(const ModbusRequest& request, const std::vector<Placed>& placed, PlcValues& values) {
  const bool inputs = request.table == ModbusTable::DiscreteInputs || request.table == ModbusTable::InputRegisters;
  if (IsBitTable(request.table)) {
    std::vector<uint8_t> bits(static_cast<size_t>(request.count));
    ModbusOutcome outcome = connection_->ReadBits(request.station, inputs, request.address, bits);
    if (!outcome) return outcome;
    for (const Placed& p : placed) {
      if (Covers(request, p.place)) values.Set(p.point, bits[size_t(p.place.address - request.address)] ? 1 : 0);
    }
    return outcome;
  }
  std::vector<uint16_t> words(static_cast<size_t>(request.count));
  ModbusOutcome outcome = connection_->ReadRegisters(request.station, inputs, request.address, words);
  if (!outcome) return outcome;
  for (const Placed& p : placed) {
    if (!Covers(request, p.place)) continue;
    const auto at = words.begin() + (p.place.address - request.address);
    if (p.place.bit >= 0) {
      values.Set(p.point, (*at >> p.place.bit) & 1);
    } else {
      values.Set(p.point, ValueOfWords({&*at, size_t(p.place.count)}, settings_.wordOrder, p.shape.signedValue));
    }
  }
  return outcome;
}

ModbusOutcome ModbusMaster::Split(const ModbusRequest& request, const ModbusOutcome& refused, PlcValues& values) {
  std::vector<ModbusPlace> places;
  for (const Placed& p : placed_) {
    if (Covers(request, p.place) && std::find(places.begin(), places.end(), p.place) == places.end()) {
      places.push_back(p.place);
    }
  }
  if (places.size() < 2) return refused;  // the place itself is missing: nothing to split
  std::set<std::tuple<int, ModbusTable, int, int>> absent;
  ModbusOutcome first;
  for (const ModbusPlace& place : places) {
    const ModbusRequest alone{place.station, place.table, place.address, place.count};
    ModbusOutcome outcome = Run(alone, placed_, values);
    if (outcome) continue;
    // first starts as a success, so only the first failing read is kept and returned.
    if (first) first = outcome;
    if (outcome.kind != ModbusFaultKind::Exception) return outcome;  // nothing learnt from a silent PLC
    absent.insert({place.station, place.table, place.address, place.count});
  }
  LearnSplits(std::move(places), absent, splits_);
  // The next refresh plans anew with what was learnt.
  plannedFor_.clear();
  return first;
}

Status ModbusMaster::Refresh(const std::vector<PlcPoint>& points, PlcValues& values) {
  if (Status connected = Connect(); !connected) return connected;
  Prepare(points);
  ModbusOutcome first;
  const std::vector<ModbusRequest> requests = requests_;
  for (const ModbusRequest& request : requests) {
    ModbusOutcome outcome = Run(request, placed_, values);
    // Only exception 02 is worth splitting. Any other exception counts as a fault of that request
    // alone, and the loop goes on.
    if (outcome.kind == ModbusFaultKind::Exception && outcome.exceptionCode == kIllegalDataAddress) {
      outcome = Split(request, outcome, values);
    }
    if (outcome) continue;
    if (first) first = outcome;
    // A silent PLC would make every further request wait its timeout too;
    // an exception concerns its request alone.
    if (outcome.kind != ModbusFaultKind::Exception) {
      Drop(outcome);
      break;
    }
  }
  // With no fault, first is still a success and Settle marks the link Connected.
  return Settle(first);
}

Status ModbusMaster::Send(const PanelWrite& write) {
  if (Status connected = Connect(); !connected) return connected;
  PointShape shape = ShapeOf(write.point);
  // A write that gives its own width in bytes overrides the point's shape, so the place is
  // computed with that width.
  if (write.bytes > 0) shape.bytes = write.bytes;
  auto place = PlaceOf(write.point, shape, settings_.addressing);
  if (!place) return Error{place.error()};
  const ModbusPlace& at = *place;
  if (!IsWritable(at.table)) {
    // The PLC takes no write there: the value never arrives, and the link says so.
    state_.message = msg::ModbusReadOnly(TableName(at.table));
    state_.lastErrorAt = std::chrono::system_clock::now();
    return Error{state_.message};
  }
  if (IsBitTable(at.table)) {
    // Any nonzero value sets the coil and 0 clears it; exactly one bit is sent.
    const uint8_t bit = write.value != 0 ? 1 : 0;
    return Settle(connection_->WriteBits(at.station, at.address, {&bit, 1}));
  }
  if (at.bit >= 0) {
    uint16_t word = 0;
    // A bit inside a holding register is read first (inputs false), changed and written back, so
    // the register's other 15 bits keep the PLC's values. A failed read writes nothing.
    if (Status read = Settle(connection_->ReadRegisters(at.station, false, at.address, {&word, 1})); !read) return read;
    const auto mask = static_cast<uint16_t>(1u << at.bit);
    word = static_cast<uint16_t>(write.value != 0 ? word | mask : word & ~mask);
    return Settle(connection_->WriteRegisters(at.station, at.address, {&word, 1}));
  }
  // A whole value is cut into at.count words in the link's word order and written in one request.
  const auto words = WordsOfValue(write.value, at.count, settings_.wordOrder);
  return Settle(connection_->WriteRegisters(at.station, at.address, {words.data(), size_t(at.count)}));
}

}  // namespace pv570
