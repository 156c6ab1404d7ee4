// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads CSV as RFC 4180 writes it, and as spreadsheets save it: fields
// separated by commas, records by CRLF or LF, a quoted field holding
// commas, line breaks and doubled quotes. A UTF-8 byte order mark at the
// start is skipped. The writer is CsvRecord (core/check/AddressList.h).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace pv570 {

struct CsvRow {
  size_t line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

// The records, or the first fault: a quoted field left open (named by the
// line it starts on), or a quote inside a quoted field that is neither
// doubled nor followed by a separator or the end of the record (`"Pump "A"`),
// named by its line and its column (characters from 1). Such a quote is
// never guessed at: the text it belongs to would come back changed.
struct CsvFault {
  enum class Kind { kQuoteOpen, kQuoteNotDoubled };
  Kind kind = Kind::kQuoteOpen;
  size_t line = 0;
  size_t column = 0;  // kQuoteNotDoubled only
};
struct CsvRead {
  std::vector<CsvRow> rows;
  std::optional<CsvFault> fault;
};
CsvRead ReadCsv(std::string_view text);

}  // namespace pv570
