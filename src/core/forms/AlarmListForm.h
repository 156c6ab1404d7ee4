// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm list editor ("报警列表"): the start coil at the top and a grid
// below with one row per coil ("线圈") and its text ("报警内容"), plus one
// empty row where a new text is typed. The form works on a copy of the list
// and answers, after every change, what each field and each grid row shows.
//
// Texts are typed into one floating edit box that is put over the text cell
// of the row clicked; every change in it is stored at once. OK removes the
// empty texts at the end. Cancel brings back the texts the editor was
// opened with, while the start coil keeps what was entered (its fields
// write straight into the list, as they always have).
//
// Row numbers here count the grid's data rows from 0 (the header row is
// not counted).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/components/CAlarmList.h"
#include "core/forms/FieldState.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class AlarmListForm {
 public:
  // Rows past the start word (offset protocols) or past the row limit are
  // dropped at once, as the grid cannot show them.
  AlarmListForm(const ProtocolProfile& profile, const CAlarmList& alarms);

  // The start coil.
  NumField Station() const;     // "局号:"
  NumField Address() const;     // "地址:"
  ChoiceField Area() const;     // "类型:" the alarm areas
  NumField SubAddress() const;  // beside the address
  NumField Offset() const;      // "偏移:"

  void SetStation(int64_t typed);
  void SetAddress(int64_t typed);
  // A new area may hold fewer coils: texts past its row limit are removed.
  void ChooseArea(int index);
  void SetSubAddress(int64_t typed);
  // A larger offset leaves fewer coils in the start word.
  void SetOffset(int64_t typed);

  // The grid. At most rowLimit() texts: 255 (what the download header can
  // count), for protocol 1 the bits of one element of the area, and for the
  // protocols with an offset the bits of the start word from the offset on.
  size_t rowLimit() const;
  // Data rows: one per text and, below the limit, the row for a new text.
  int RowCount() const;
  // The coil of a row with a text (ASCII); empty for the new-text row.
  std::string RowLabel(int row) const;
  // The text of a row (GBK); empty for the new-text row.
  std::string RowText(int row) const;

  // The floating edit box: the row it is over, or nullopt while hidden.
  std::optional<int> editRow() const { return editRow_; }
  // Its text (GBK) and byte limit; hidden when no row is being edited.
  TextField Editor() const;
  // A click on a row puts the box over its text; rows past the grid are
  // ignored.
  void ClickRow(int row);
  // A change in the box, stored at once (see the .cpp for the empty-row
  // rules). The text is cut at 128 bytes and characters the panel cannot
  // show are left out. Ignored while the box is hidden.
  void SetEditText(std::string_view gbk);
  // Enter in the box: with a text typed, the box moves to the next row (and
  // is hidden past row 15, where the grid no longer shows it); at the row
  // limit it goes back to the first row.
  void PressEnter();
  void CloseEditor() { editRow_.reset(); }

  // What the box keeps of a typed text (UTF-8): GBK bytes without the
  // characters the panel cannot show, cut at 128 bytes.
  static std::string KeepTyped(std::string_view utf8);

  const CAlarmList& working() const { return working_; }
  // OK: the list with its empty texts at the end removed.
  CAlarmList Confirmed() const;
  // Cancel: the texts as they were opened, the start coil as entered (the
  // list as it was opened when no start coil field was changed, though the
  // fields may show a value brought into range).
  CAlarmList Cancelled() const;

 private:
  int areaBytes() const;
  std::string_view areaName() const;
  void Trim();
  // Notes a start coil field changed by the user.
  void Entered(uint8_t before, uint8_t after);

  ProtocolProfile profile_;
  CAlarmList working_;
  CAlarmList original_;
  bool startCoilEntered_ = false;
  std::optional<int> editRow_;
};

}  // namespace pv570
