// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/ProjectTable.h"

#include <array>
#include <map>
#include <set>
#include <tuple>

#include "core/check/AddressList.h"
#include "core/check/AddressListMessages.h"
#include "core/components/ComponentMessages.h"
#include "core/find/AddressFind.h"
#include "core/find/AddressWriter.h"
#include "core/find/CsvReader.h"
#include "core/find/FindMessages.h"
#include "core/find/ProjectChanges.h"
#include "core/find/TextSites.h"
#include "core/forms/PanelText.h"

namespace pv570 {
namespace {

// The order matches msg::kTableColumns, which ExportTable writes as the header, so one Column
// indexes both a row's Cells and that header.
enum Column : size_t { kScreen, kComponent, kKind, kField, kRow, kText, kArea, kAddress, kSubAddress, kBit, kColumns };
using Cells = std::array<std::string, kColumns>;
// Screen, component, field, row: what a row names.
using Key = std::tuple<std::string, std::string, std::string, std::string>;

std::string NumberOrEmpty(size_t n, bool present) { return present ? std::to_string(n) : std::string(); }

// An alarm-list text gets no screen number, and a text outside a component no component number.
// Rows are held from 0 and written from 1: row 0 becomes "1", no row an empty cell.
Cells TextCells(const TextSite& site) {
  Cells cells;
  const bool onScreen = site.field != std::string_view(field::kAlarmText);
  cells[kScreen] = NumberOrEmpty(site.screenNumber, onScreen);
  cells[kComponent] = NumberOrEmpty(site.position, site.componentId != 0);
  if (site.componentId != 0) {
    cells[kKind] = msg::ComponentKindLabel(site.kind);
  } else {
    cells[kKind] = onScreen ? msg::kKindScreen.str() : msg::kAlarmListOwner.str();
  }
  cells[kField] = site.field;
  cells[kRow] = NumberOrEmpty(site.row.value_or(0) + 1, site.row.has_value());
  cells[kText] = TextToUtf8(*site.gbk);
  return cells;
}

// Only a component's address carries screen and component numbers; other owners are named by
// DescribeOwner. The row and text cells stay empty, and so does the bit cell when the entry has
// none.
Cells AddressRowCells(const AddressEntry& e) {
  Cells cells;
  const bool onScreen = e.owner == AddressEntry::Owner::Component;
  cells[kScreen] = NumberOrEmpty(e.screenNumber, onScreen);
  cells[kComponent] = NumberOrEmpty(e.position, onScreen);
  cells[kKind] = onScreen ? std::string(msg::ComponentKindLabel(e.kind)) : DescribeOwner(e);
  cells[kField] = AddressHit(e).field;
  cells[kArea] = e.area;
  cells[kAddress] = FormatAddress(e.address, e.base);
  cells[kSubAddress] = std::to_string(e.subAddress);
  cells[kBit] = e.bit ? std::to_string(*e.bit) : std::string();
  return cells;
}

// Kind, text and address are left out, so a row finds its place whatever it holds; export and
// import build their keys from the same cells.
Key KeyOf(const Cells& c) { return {c[kScreen], c[kComponent], c[kField], c[kRow]}; }

std::string Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

// Reads the rows of one table into `changes`, collecting refusals.
class TableReader {
 public:
  // Indexes every text and address by the key its exported row would carry; emplace keeps the
  // first of two entries with one key.
  explicit TableReader(const Project& project) : changes_(project) {
    ForEachText(project, [this](const TextSite& site) { texts_.emplace(KeyOf(TextCells(site)), TextHit(site)); });
    for (AddressEntry& e : ListAddresses(project)) addresses_.emplace(KeyOf(AddressRowCells(e)), std::move(e));
  }

  TableImport Run(std::string_view csv) {
    // A CSV fault is refused on its line and stops the import before the header is read; an empty
    // file is refused as a wrong header. The edit is set only when nothing was refused, so one
    // refusal leaves the whole table unapplied.
    CsvRead read = ReadCsv(csv);
    if (read.fault) {
      Refuse(read.fault->line, read.fault->kind == CsvFault::Kind::kQuoteOpen
                                   ? msg::kTableQuoteOpen.str()
                                   : msg::TableQuoteNotDoubled(read.fault->column));
    }
    if (read.rows.empty()) Refuse(1, msg::kTableHeaderWrong.str());
    if (result_.refusals.empty() && FindColumns(read.rows.front())) {
      for (size_t i = 1; i < read.rows.size(); ++i) ApplyRow(read.rows[i]);
    }
    if (result_.refusals.empty()) result_.edit = Edit{changes_.TakeBatch()};
    return std::move(result_);
  }

 private:
  void Refuse(size_t line, std::string reason) { result_.refusals.push_back({line, std::move(reason)}); }

  // Each column takes the first cell matching its Chinese or English name, so a table saved in
  // either language reads back. The header counts as the table's once any column is found; then
  // every column but Kind, which no row reads, must be present.
  bool FindColumns(const CsvRow& header) {
    bool ours = false;
    for (size_t c = 0; c < kColumns; ++c) {
      const Text& name = msg::kTableColumns[c];
      for (size_t i = 0; i < header.fields.size() && !columns_[c]; ++i) {
        const std::string cell = Trim(header.fields[i]);
        if (cell == name.zh || cell == name.en) columns_[c] = i;
      }
      ours = ours || columns_[c].has_value();
    }
    if (!ours) {
      Refuse(header.line, msg::kTableHeaderWrong.str());
      return false;
    }
    for (size_t c = 0; c < kColumns; ++c) {
      if (c != kKind && !columns_[c]) Refuse(header.line, msg::TableColumnMissing(msg::kTableColumns[c].str()));
    }
    return result_.refusals.empty();
  }

  // A spreadsheet may leave out the empty cells at the end of a row.
  Cells Read(const CsvRow& row) const {
    Cells cells;
    for (size_t c = 0; c < kColumns; ++c) {
      if (columns_[c] && *columns_[c] < row.fields.size()) cells[c] = row.fields[*columns_[c]];
    }
    // The text cell keeps its spaces, which may belong to the text; every other cell is trimmed.
    for (size_t c : {kScreen, kComponent, kField, kRow, kArea, kAddress, kSubAddress, kBit}) cells[c] = Trim(cells[c]);
    return cells;
  }

  // Rows with only blank fields are skipped. The key is recorded before the lookup, so a second
  // row with an unknown key is refused as repeated; texts are looked up before addresses.
  void ApplyRow(const CsvRow& row) {
    bool blank = true;
    for (const std::string& f : row.fields) blank = blank && Trim(f).empty();
    if (blank) return;
    const Cells cells = Read(row);
    const Key key = KeyOf(cells);
    if (!seen_.insert(key).second) return Refuse(row.line, msg::kTableKeyRepeated.str());
    if (const auto text = texts_.find(key); text != texts_.end()) return ApplyText(row.line, text->second, cells);
    if (const auto entry = addresses_.find(key); entry != addresses_.end()) {
      return ApplyAddress(row.line, entry->second, cells);
    }
    Refuse(row.line, msg::kTableKeyUnknown.str());
  }

  void ApplyText(size_t line, const FindHit& hit, const Cells& cells) {
    // An unchanged text writes nothing; a changed one is converted within the field's byte limit,
    // and a conversion error is refused at the hit's place.
    if (cells[kText] == hit.shown) return;
    auto gbk = PanelTextFromUtf8(cells[kText], TextByteLimit(hit.field));
    if (!gbk) return Refuse(line, msg::AtPlace(hit.where, gbk.error()));
    (void)WriteText(changes_, hit, std::move(*gbk));
  }

  void ApplyAddress(size_t line, const AddressEntry& e, const Cells& cells) {
    const std::string where = DescribeOwner(e);
    const auto refuse = [&](const std::string& reason) { Refuse(line, msg::AtPlace(where, reason)); };
    // An address in its own area reads in the base the export wrote it in;
    // a new area's, in the base its page shows there.
    const auto base = cells[kArea] == e.area ? std::optional(e.base) : AddressBaseIn(changes_, e, cells[kArea]);
    if (!base) return refuse(msg::AreaNotOffered(cells[kArea]));
    AddressTarget target;
    target.area = cells[kArea];
    const auto address = ParseNumber(cells[kAddress], *base);
    if (!address) return refuse(msg::NotANumber(cells[kAddress]));
    target.address = *address;
    // An empty sub-address reads as 0; a value above 0xFF does not fit the byte and is refused as
    // not a number.
    const auto sub = cells[kSubAddress].empty() ? std::optional<uint16_t>(0) : ParseNumber(cells[kSubAddress], NumBase::Decimal);
    if (!sub || *sub > 0xFF) return refuse(msg::NotANumber(cells[kSubAddress]));
    target.subAddress = static_cast<uint8_t>(*sub);
    if (!cells[kBit].empty()) {
      const auto bit = ParseNumber(cells[kBit], NumBase::Decimal);
      if (!bit || *bit > 0xFF) return refuse(msg::NotANumber(cells[kBit]));
      target.bit = static_cast<uint8_t>(*bit);
    }
    // An empty bit cell keeps the entry's own bit; a target equal to the entry's current one
    // writes nothing, so an untouched row changes no address.
    if (!target.bit) target.bit = e.bit;
    if (target == TargetOf(e)) return;
    if (Status st = WriteAddress(changes_, e, target); !st) refuse(st.error());
  }

  ProjectChanges changes_;
  std::map<Key, FindHit> texts_;
  std::map<Key, AddressEntry> addresses_;
  std::set<Key> seen_;
  std::array<std::optional<size_t>, kColumns> columns_{};
  TableImport result_;
};

}  // namespace

// The header in the user's language, then a row per text and a row per address, built by the same
// cell functions the reader keys on.
std::string ExportTable(const Project& project) {
  std::vector<std::string> header;
  for (const Text& column : msg::kTableColumns) header.push_back(column.str());
  std::string csv = CsvRecord(header);
  const auto add = [&csv](const Cells& cells) { csv += CsvRecord({cells.begin(), cells.end()}); };
  ForEachText(project, [&](const TextSite& site) { add(TextCells(site)); });
  for (const AddressEntry& e : ListAddresses(project)) add(AddressRowCells(e));
  return csv;
}

// Each call indexes the project afresh and only reads it; any change comes back in the result's
// edit.
TableImport ApplyTable(const Project& project, std::string_view csv) { return TableReader(project).Run(csv); }

}  // namespace pv570
