// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CDynamic: the dynamic text ("动态文字", kind 8). Shows one of up to 64
// texts, chosen by the value of a PLC register: each row pairs a value with
// a text, and the panel shows the text whose value equals the register's.
// With "设定" the operator may also pick a text on the panel, which writes
// its value. A row is in use when its value string is not empty.
//
// Rows: `texts`, `values` and `valueStrings` always have the same number of
// entries, RowCount(), which is kRows for everything the editor makes. A
// file may hold lists of other lengths (converted old projects hold 32
// texts and values but 64 value strings): every list is padded to kRows
// with empty rows, and rows past kRows are kept only when one of them holds
// something, so nothing read is lost and no row is ever out of range.
//
// File record: base record (kind, x, y), doubleSize, inverse, station,
// areaIndex, address (u16), regCount, decimalMode, texts (string list),
// values (list of 32-bit values), valueStrings (string list), subAddress,
// paramIndex, paramType, paramAddress (u16), settable, 99 reserved zero
// bytes. Files of version 10 and lower end before paramIndex; versions 11
// and 12 before settable. The full record is always written.
//
// Sign: the record has no byte for "有符号数", so the rows carry it. A
// signed dynamic text writes each row's value with its sign ("+5", "-3",
// "+0"), and a dynamic text in decimal mode whose used rows hold a signed
// value string or a negative value reads back as signed (DeriveSign), from
// the project file and the JSON form alike. A dynamic text without rows in
// use has nothing for a sign to act on and reads back unsigned.

#include <cstdint>
#include <type_traits>
#include <memory>
#include <string>
#include <vector>

#include "core/components/CBase.h"
#include "core/components/DescribedComponent.h"
#include "core/components/RecordVersion.h"

namespace pv570 {

class CDynamic final : public DescribedComponent<CDynamic, CBase> {
 public:
  static constexpr int kReservedBytes = 99;
  static constexpr size_t kRows = 64;
  // Files before this version end the record before `settable`.
  static constexpr int kFirstVersionWithSettable = 13;

  // The archive factory's object: base defaults, kRows empty rows.
  explicit CDynamic(const ProtocolProfile& protocol);
  // A new dynamic text at a canvas point (pixels, taken to the nearest dot):
  // row 1 shows `gbkText` for the value 1 (value string "1"), the other rows
  // are empty; address 0.
  CDynamic(const ProtocolProfile& protocol, Point at, std::string gbkText);

  static constexpr const char* kClassName = "CDynamic";
  static constexpr ComponentKind kKind = ComponentKind::DynamicText;
  bool operator==(const CDynamic&) const = default;
  // Copies every stored field and the rows.


  // MaxTextLength() cells wide.
  Rect RectAt(int32_t left, int32_t top) const override;

  // Download record, 12 + 4 bytes per used row (rows in table order):
  //   0, 1 x, y;  2 attributes (bit 0 inverse, bit 1 double size, bit 3
  //   settable, bit 4 signed, bit 5 decimal);  3 station;  4 area type code
  //   (paramType for protocol 31);  5, 6 address (paramAddress for protocol
  //   31);  7 bytes to read;  8 subAddress;  9 0;  10 used rows;
  //   11 maxTextLength;  then per used row its value (low 16 bits) and the
  //   address of its entry in the image's dynamic text block.
  // The text block has one entry per used row: attributes, text length, the
  // encoded text (base 0, moved later by RelocateText).
  //
  // CalcRecordLength collects the used rows and sizes record and text block;
  // BuildRecord writes bytes 0..11; EncodeText writes the text block and fails
  // for a character the panel cannot show, a text of more than 255 bytes, or
  // more than kRows rows in use (a file can hold more rows than the editor
  // makes).
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;
  Status EncodeText(DownloadRecord& out, CompileTables& tables) const override;
  void RelocateText(DownloadRecord& out, uint16_t& offset) const override;
  // Once every record is built: writes each used row's value and entry
  // address, starting at `running` (the next free address of the image's
  // dynamic text block, shared by all dynamic texts), which ends past this
  // component's entries.
  void FillTextOffsets(DownloadRecord& out, uint16_t& running) const;
  // Appends the text block to the image's dynamic text block.
  void AppendTextBlock(const DownloadRecord& built, std::vector<uint8_t>& block) const;

  // Sets signedFlag from the rows, as described above: decimal mode and a
  // used row written with a sign or holding a negative value.
  void DeriveSign();

  size_t RowCount() const { return texts.size(); }
  bool RowUsed(size_t row) const { return row < valueStrings.size() && !valueStrings[row].empty(); }

  // Longest byte length among the texts: the component's width in cells
  // (TextByteLength: 255 at most).
  uint8_t MaxTextLength() const;
  // Row texts ("内容"), GBK.
  std::vector<std::string> texts;
  // Row values as the grid shows them ("数值", decimal or hexadecimal);
  // empty for a row not in use.
  std::vector<std::string> valueStrings;
  // Row values.
  std::vector<int32_t> values;
  uint8_t settable = 0;       // "设定"
  uint16_t paramAddress = 0;  // protocol 31: used instead of `address`
  uint8_t paramType = 0;      // protocol 31: used instead of the area's type code

  // The stored fields, in file order (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBase::DescribeFields(self, d);
    d.Field("doubleSize", self.doubleSize);
    d.Field("inverse", self.inverse);
    d.Field("station", self.station);
    d.Field("areaIndex", self.areaIndex);
    d.Field("address", self.address);
    d.Field("regCount", self.regCount);
    d.Field("decimalMode", self.decimalMode);
    d.TextRows("texts", self.texts);
    d.ValueRows("values", self.values);
    d.TextRows("valueStrings", self.valueStrings);
    if constexpr (!std::is_const_v<Self>) {
      d.AfterRead([&self] {
        self.NormalizeRows();
        self.DeriveSign();
      });
    }
    d.Field("subAddress", self.subAddress);
    d.Field("paramIndex", self.paramIndex, kFirstVersionWithParamFields);
    d.Field("paramType", self.paramType, kFirstVersionWithParamFields);
    d.Field("paramAddress", self.paramAddress, kFirstVersionWithParamFields);
    d.Field("settable", self.settable, kFirstVersionWithSettable);
    d.Reserved(kReservedBytes);
  }

 private:
  // Brings the three row lists to one length, as described above.
  void NormalizeRows();
};

}  // namespace pv570
