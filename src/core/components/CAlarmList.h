// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "core/Result.h"
#include "core/archive/JsonForward.h"
#include "core/components/CompileTables.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class ArchiveReader;
class ArchiveWriter;

// The alarm list's download records, built by one compile run and owned by
// it.
struct AlarmRecords {
  std::vector<uint8_t> header;
  std::vector<uint8_t> textRecords;
  uint16_t headerLength = 0;
  // Sizes of the text records; a text of up to 255 bytes makes one of up to
  // 273, and the sum of many can pass 65535 (the image's capacity check
  // refuses such a list, but only once it has been built).
  std::vector<uint16_t> textSizes;
  uint32_t textTotal = 0;
};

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
  // ones keep their value. A fault is recorded in `in`, naming the field.
  void ReadJson(JsonObjectIn& in);
  // ReadJson of a whole object, whose every key must be a field.
  Status FromJson(const Json& j, const std::string& path = {});

  // True when there is at least one text, so the download carries the list.
  bool HasTexts() const { return !texts.empty(); }

  // Download records, built only when the list holds a text, into the
  // compile run's AlarmRecords, in four steps that the image compiler runs
  // in this order:
  //
  // CalcSizes: headerLength = 10 + 3 x texts; textSizes = each text's byte
  // length + 18; textTotal their sum.
  void CalcSizes(AlarmRecords& out) const;
  // Builds the header and the text records (sizes from CalcSizes, which it
  // runs first). Header: number of texts, 1, 0, station, then the start
  // coil (EncodeAlarmStartCoil: type code, word high byte first, width
  // code, two bit values), then per text j: j and the address of its text
  // record (filled by AssignOffsets). Text record j: the text's byte length,
  // 17 zero bytes, the text encoded with TextEncode and `textBase` (the
  // compile's text base is known by then, so alarm texts need no
  // relocation). Fails for more than kMaxTexts texts (the count is one
  // byte), for a text longer than 255 bytes, and for a character the panel
  // cannot show.
  Status BuildRecords(AlarmRecords& out, CompileTables& tables, uint16_t textBase,
                      const ProtocolProfile& protocol) const;
  // Given the address at which the list starts in the image: the text
  // records follow the header; writes their addresses into the header and
  // leaves `running` past the last text record.
  void AssignOffsets(AlarmRecords& out, uint16_t& running) const;
  // Appends the header, then the text records.
  static void AppendRecords(const AlarmRecords& built, std::vector<uint8_t>& image);

  bool operator==(const CAlarmList& other) const;

  std::vector<std::string> texts;  // GBK; an entry may be empty
  uint8_t subAddress = 0;          // sub-address of the start coil
  uint8_t station = 1;             // PLC station ("局号:")
  uint16_t address = 0;            // start coil address ("地址:")
  uint8_t areaIndex = 0;           // index into the alarm area list ("类型:")
  uint8_t bitOffset = 0;           // bit of the start coil in its word ("偏移:")

};

}  // namespace pv570
