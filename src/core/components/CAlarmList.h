#pragma once
// CAlarmList: the project's one alarm list ("报警列表"). Assigns a text to
// each of a run of consecutive PLC coils that starts at one start coil;
// text k belongs to the coil k places after the start coil. The panel shows
// the text of every coil that is set. Not a screen component.
//
// File record: station, address (u16), subAddress, areaIndex, bitOffset,
// 100 reserved zero bytes, then the texts as a string list. The record is
// the same in every file version.

#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/JsonFields.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class ArchiveReader;
class ArchiveWriter;

class CAlarmList {
 public:
  static constexpr int kReservedBytes = 100;
  // What the panel can take: a text of at most 128 bytes (a double-byte
  // character counts 2), and at most 255 texts, since the download header
  // counts them in one byte. The editor keeps to both.
  static constexpr size_t kMaxTextBytes = 128;
  static constexpr size_t kMaxTexts = 255;

  // No texts; the station default of the protocol (0 for protocol 5, 2 for
  // protocol 2, else 1); start coil 0.
  explicit CAlarmList(const ProtocolProfile& protocol);

  // A new project's alarm list: no texts, the station default of the
  // protocol, the start coil at address 16 for protocol 5 (else 0), area,
  // sub-address and offset 0.
  void Reset(const ProtocolProfile& protocol);

  void Serialize(ArchiveWriter& ar) const;
  // Replaces every field, texts included.
  void Serialize(ArchiveReader& ar);

  // JSON form: the start coil fields by name and "texts", an array of texts.
  void ToJson(Json& j) const;
  // Reads the fields present (a present "texts" replaces the list); absent
  // ones keep their value. Throws JsonFieldError for a field of the wrong type.
  void FromJson(const Json& j);

  // True when there is at least one text, so the download carries the list.
  bool HasTexts() const { return !texts.empty(); }

  bool operator==(const CAlarmList&) const = default;

  std::vector<std::string> texts;  // GBK; an entry may be empty
  uint8_t subAddress = 0;          // sub-address of the start coil
  uint8_t station = 1;             // PLC station ("局号:")
  uint16_t address = 0;            // start coil address ("地址:")
  uint8_t areaIndex = 0;           // index into the alarm area list ("类型:")
  uint8_t bitOffset = 0;           // bit of the start coil in its word ("偏移:")
};

}  // namespace pv570
