// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm list editor ("报警列表"): the start coil fields at the top and a
// two-column grid ("线圈" | "报警内容") below, bound to the AlarmListForm
// rules. A click on a row puts the edit box over its text; what is typed is
// stored at once, Enter moves on to the next row. Characters the panel
// cannot show are refused as they are typed.
//
// The main window calls:
//
//   CAlarmList after = RunAlarmListDialog(this, project.profile(), project.alarms);
//   if (!(after == project.alarms)) push an undo command holding ReplaceAlarmList{after};
//
// After OK the list is as edited (empty texts at the end removed); after
// Cancel (the button or Escape) its texts are as they were and the start
// coil keeps what was entered.

#include <QDialog>
#include <optional>

#include "core/forms/AlarmListForm.h"

class QLineEdit;
class QTableWidget;

namespace pv570 {

class PageBinder;

class AlarmListDialog : public QDialog {
  Q_OBJECT

 public:
  AlarmListDialog(const ProtocolProfile& profile, const CAlarmList& alarms, QWidget* parent = nullptr);

  const AlarmListForm& form() const { return form_; }
  // The list the project holds after the dialog; set once it closed.
  const std::optional<CAlarmList>& outcome() const { return outcome_; }
  QTableWidget* grid() const { return grid_; }
  QLineEdit* editor() const { return editor_; }

  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void RefreshGrid();
  void PlaceEditor();
  void OnTyped(const QString& text);

  uint8_t protocolCode_;
  AlarmListForm form_;
  std::optional<CAlarmList> outcome_;

  PageBinder* binder_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit* editor_ = nullptr;
};

// Runs the dialog modally; returns the list the project holds afterwards.
CAlarmList RunAlarmListDialog(QWidget* parent, const ProtocolProfile& profile, const CAlarmList& alarms);

}  // namespace pv570
