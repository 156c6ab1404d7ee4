// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text and address table: every text and every PLC address of a
// project as one CSV file (RFC 4180, UTF-8, a header row), to check,
// translate or renumber in a spreadsheet and read back.
//
// Columns: screen, component (its place in the screen's list, from 1),
// kind, field, row (a dynamic text's row or the alarm list's text, from 1),
// text, area, address (in the base its page shows), sub-address and bit
// (decimal). Screen, component, field and row are the key of a row; the
// kind is for the reader. Headers are written in the user's language and
// read in either; columns are found by their header, so their order is
// free.
//
// Reading back takes only the rows present, in any order: a row left out
// changes nothing, a row as exported changes nothing. Every changed cell
// becomes part of one edit, unless a row is refused (a key that names
// nothing in the project or appears twice, a value its field would not
// take, a character the panel cannot show): then each refused row is
// listed with its line, and nothing is applied.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

std::string ExportTable(const Project& project);

struct TableRefusal {
  size_t line = 0;  // from 1; the header is line 1
  std::string reason;
};

struct TableImport {
  // Set when no row was refused: every change as one EditBatch (empty when
  // the table changes nothing).
  std::optional<Edit> edit;
  std::vector<TableRefusal> refusals;
};

TableImport ApplyTable(const Project& project, std::string_view csv);

}  // namespace pv570
