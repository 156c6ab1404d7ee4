// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusTables.h"

#include <modbus/modbus.h>

namespace pv570 {

namespace {

// Reads the big-endian 16-bit word at `at` and `at + 1`, e.g. bytes 0x01 0x2C give 300; the caller
// must make sure both bytes exist.
int WordAt(std::span<const uint8_t> pdu, size_t at) { return pdu[at] << 8 | pdu[at + 1]; }

void PutWord(std::vector<uint8_t>& out, int word) {
  out.push_back(static_cast<uint8_t>(word >> 8));
  out.push_back(static_cast<uint8_t>(word));
}

// An exception reply is the function code with its high bit set plus the exception code, e.g.
// function 0x03 refused becomes 0x83.
std::vector<uint8_t> Refusal(uint8_t function, int exception) {
  return {static_cast<uint8_t>(function | 0x80), static_cast<uint8_t>(exception)};
}

// A range of `count` places from `address` that stays inside a table.
bool Inside(int address, int count) { return address + count <= ModbusTables::kSize; }

}  // namespace

// Answer uses this both to accept a function and, through the server, to count client writes, so a
// write function added here must also be handled in Answer's switch.
bool IsModbusWriteFunction(int function) {
  return function == MODBUS_FC_WRITE_SINGLE_COIL || function == MODBUS_FC_WRITE_SINGLE_REGISTER ||
         function == MODBUS_FC_WRITE_MULTIPLE_COILS || function == MODBUS_FC_WRITE_MULTIPLE_REGISTERS ||
         function == MODBUS_FC_MASK_WRITE_REGISTER || function == MODBUS_FC_WRITE_AND_READ_REGISTERS;
}

// Each table holds kSize zeroed places, so any 16-bit address read from a request indexes it
// directly.
ModbusTables::ModbusTables() : coils_(kSize), inputs_(kSize), holding_(kSize), inputRegisters_(kSize) {}

// Only Coils selects the coil table; every other table value yields the discrete inputs.
std::span<uint8_t> ModbusTables::bits(ModbusTable table) {
  return table == ModbusTable::Coils ? std::span<uint8_t>(coils_) : std::span<uint8_t>(inputs_);
}

// Only HoldingRegisters selects the holding table; every other value yields the input registers.
std::span<uint16_t> ModbusTables::registers(ModbusTable table) {
  return table == ModbusTable::HoldingRegisters ? std::span<uint16_t>(holding_) : std::span<uint16_t>(inputRegisters_);
}

std::vector<uint8_t> ModbusTables::Answer(std::span<const uint8_t> pdu) {
  if (pdu.empty()) return {};
  const uint8_t function = pdu[0];
  // Every request below has an address and a count (or a value) first.
  const bool known = function == MODBUS_FC_READ_COILS || function == MODBUS_FC_READ_DISCRETE_INPUTS ||
                     function == MODBUS_FC_READ_HOLDING_REGISTERS || function == MODBUS_FC_READ_INPUT_REGISTERS ||
                     IsModbusWriteFunction(function);
  if (!known) return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_FUNCTION);
  // Every accepted function reads the address at bytes 1–2 and the count or value at 3–4, so five
  // bytes must exist before WordAt touches them.
  if (pdu.size() < 5) return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE);
  const int address = WordAt(pdu, 1);
  const int count = WordAt(pdu, 3);
  std::vector<uint8_t> reply{function};

  // Each case that breaks on a bad length or count falls through to the illegal-data-value refusal
  // at the end.
  switch (function) {
    case MODBUS_FC_READ_COILS:
    case MODBUS_FC_READ_DISCRETE_INPUTS: {
      if (pdu.size() != 5 || count < 1 || count > MODBUS_MAX_READ_BITS) break;
      if (!Inside(address, count)) return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
      const auto table = bits(function == MODBUS_FC_READ_COILS ? ModbusTable::Coils : ModbusTable::DiscreteInputs);
      // The byte count is the count rounded up to whole bytes, e.g. 10 bits need 2 bytes; the
      // resize adds those bytes zeroed so bits can be ORed in.
      reply.push_back(static_cast<uint8_t>((count + 7) / 8));
      reply.resize(reply.size() + size_t((count + 7) / 8));
      for (int i = 0; i < count; ++i) {
        // Bit i goes to data byte i/8 at bit i%8, least significant first; the offset 2 skips the
        // function code and byte count.
        if (table[size_t(address + i)]) reply[2 + size_t(i / 8)] |= static_cast<uint8_t>(1u << (i % 8));
      }
      return reply;
    }
    case MODBUS_FC_READ_HOLDING_REGISTERS:
    case MODBUS_FC_READ_INPUT_REGISTERS: {
      if (pdu.size() != 5 || count < 1 || count > MODBUS_MAX_READ_REGISTERS) break;
      if (!Inside(address, count)) return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
      const auto table = registers(function == MODBUS_FC_READ_HOLDING_REGISTERS ? ModbusTable::HoldingRegisters
                                                                                 : ModbusTable::InputRegisters);
      // The count is at most MODBUS_MAX_READ_REGISTERS, so count * 2 fits the one-byte byte count.
      reply.push_back(static_cast<uint8_t>(count * 2));
      for (int i = 0; i < count; ++i) PutWord(reply, table[size_t(address + i)]);
      return reply;
    }
    // No Inside check here or for the other single-address writes: a 16-bit address is always
    // below kSize.
    case MODBUS_FC_WRITE_SINGLE_COIL:
      // The request's second word is the value here: ON is FF00, OFF 0000.
      if (pdu.size() != 5 || (count != 0xFF00 && count != 0)) break;
      coils_[size_t(address)] = count != 0;
      return {pdu.begin(), pdu.end()};
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
      if (pdu.size() != 5) break;
      holding_[size_t(address)] = static_cast<uint16_t>(count);
      return {pdu.begin(), pdu.end()};
    case MODBUS_FC_WRITE_MULTIPLE_COILS: {
      if (pdu.size() < 6 || count < 1 || count > MODBUS_MAX_WRITE_BITS) break;
      const size_t bytes = pdu[5];
      // The byte count must match the bit count exactly, e.g. 10 coils need 2 bytes and a PDU of 8
      // bytes.
      if (bytes != size_t((count + 7) / 8) || pdu.size() != 6 + bytes) break;
      if (!Inside(address, count)) return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
      for (int i = 0; i < count; ++i) coils_[size_t(address + i)] = (pdu[6 + size_t(i / 8)] >> (i % 8)) & 1;
      // A multiple write's reply echoes only the function, address and count.
      reply.assign(pdu.begin(), pdu.begin() + 5);
      return reply;
    }
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS: {
      if (pdu.size() < 6 || count < 1 || count > MODBUS_MAX_WRITE_REGISTERS) break;
      const size_t bytes = pdu[5];
      if (bytes != size_t(count) * 2 || pdu.size() != 6 + bytes) break;
      if (!Inside(address, count)) return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
      for (int i = 0; i < count; ++i) holding_[size_t(address + i)] = static_cast<uint16_t>(WordAt(pdu, 6 + size_t(i) * 2));
      reply.assign(pdu.begin(), pdu.begin() + 5);
      return reply;
    }
    case MODBUS_FC_MASK_WRITE_REGISTER: {
      if (pdu.size() != 7) break;
      // The result keeps the bits set in `keep` and takes the remaining bits from `set`, e.g.
      // current 0x1234, keep 0x00F2, set 0x0025 gives 0x0030 | 0x0005 = 0x0035.
      const int keep = count, set = WordAt(pdu, 5);
      holding_[size_t(address)] = static_cast<uint16_t>((holding_[size_t(address)] & keep) | (set & ~keep));
      return {pdu.begin(), pdu.end()};
    }
    case MODBUS_FC_WRITE_AND_READ_REGISTERS: {
      if (pdu.size() < 10) break;
      // Layout: read address and count at 1 and 3, write address and count at 5 and 7, byte count
      // at 9, values from 10.
      const int writeAddress = WordAt(pdu, 5), writeCount = WordAt(pdu, 7);
      const size_t bytes = pdu[9];
      if (count < 1 || count > MODBUS_MAX_WR_READ_REGISTERS || writeCount < 1 ||
          writeCount > MODBUS_MAX_WR_WRITE_REGISTERS || bytes != size_t(writeCount) * 2 || pdu.size() != 10 + bytes) {
        break;
      }
      if (!Inside(address, count) || !Inside(writeAddress, writeCount)) {
        return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
      }
      // The write comes first, so the read sees it.
      for (int i = 0; i < writeCount; ++i) {
        holding_[size_t(writeAddress + i)] = static_cast<uint16_t>(WordAt(pdu, 10 + size_t(i) * 2));
      }
      reply.push_back(static_cast<uint8_t>(count * 2));
      for (int i = 0; i < count; ++i) PutWord(reply, holding_[size_t(address + i)]);
      return reply;
    }
    default: break;
  }
  return Refusal(function, MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE);
}

}  // namespace pv570
