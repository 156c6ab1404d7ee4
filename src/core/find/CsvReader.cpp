// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/CsvReader.h"

namespace pv570 {
namespace {

// The column of `at` on its line, in characters: UTF-8 continuation bytes
// do not count.
size_t ColumnOf(std::string_view text, size_t lineStart, size_t at) {
  size_t column = 1;
  for (size_t i = lineStart; i < at; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

}  // namespace

CsvRead ReadCsv(std::string_view text) {
  CsvRead read;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t line = 1;
  size_t lineStart = 0;
  size_t i = 0;
  while (i < text.size()) {
    CsvRow row;
    row.line = line;
    std::string field;
    bool endOfRecord = false;
    while (!endOfRecord) {
      if (i < text.size() && text[i] == '"') {
        const size_t opened = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            read.fault = CsvFault{CsvFault::Kind::kQuoteOpen, opened, 0};
            return read;
          }
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              field += '"';
              ++i;
              continue;
            }
            // A closing quote ends the field: only a separator or the end
            // of the record may follow it.
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
              read.fault = CsvFault{CsvFault::Kind::kQuoteNotDoubled, line, ColumnOf(text, lineStart, i - 1)};
              return read;
            }
            break;
          }
          if (c == '\n') {
            ++line;
            lineStart = i;
          }
          field += c;
        }
      }
      // Unquoted text up to the separator.
      while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') field += text[i++];
      row.fields.push_back(std::move(field));
      field.clear();
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
      ++line;
      lineStart = i;
      endOfRecord = true;
    }
    read.rows.push_back(std::move(row));
  }
  return read;
}

}  // namespace pv570
