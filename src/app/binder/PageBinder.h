// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a page or dialog from its table (FieldRow.h): the widgets of every
// row, laid out by Qt in the table's columns and sections, each control
// named by its caption (a label is the buddy of what it names) and made in
// reading order, so tab order follows it. The binder shows what the form
// answers and hands each user change to the row's setter; showing never
// counts as a change.

#include <QObject>
#include <functional>
#include <vector>

#include "app/binder/FieldRow.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QGridLayout;
class QLabel;

namespace pv570 {

class PageBinder final : public QObject {
  Q_OBJECT

 public:
  // Lays the table out in `page`, which has no layout yet. Rows are
  // numbered in the table's order, column by column: that number is the
  // field edited() reports.
  PageBinder(QWidget* page, PageTable table);

  // Every row, section and radio button as the form answers now.
  void Show(uint8_t protocolCode);
  // A number row showing `value` in place of the form's (a drag under way).
  void ShowValue(int field, int64_t value, uint8_t protocolCode);
  // The control of a row.
  QWidget* control(int field) const { return rows_.at(size_t(field)).control; }
  // The frame of a titled section, in the table's order (nullptr for an
  // untitled one).
  QGroupBox* section(int index) const { return sections_.at(size_t(index)).frame; }

 signals:
  // The form took a change of the field.
  void edited(int field);
  // The form refused a change, with its message (UTF-8 from the core).
  void refused(const QString& message);

 private:
  struct Bound {
    FieldRow row;
    QLabel* label = nullptr;
    QWidget* control = nullptr;
    QLabel* unit = nullptr;
    QButtonGroup* group = nullptr;
  };
  struct Placed {
    QWidget* widget = nullptr;  // what is shown or hidden with the section
    QGroupBox* frame = nullptr;
    std::function<bool()> shown;
  };

  QWidget* BuildSection(Section& section, QWidget* parent);
  // Places a row at `column` of `line` (a row whose caption stands above
  // it moves `line` on to the control's line); returns the next column.
  int Place(FieldRow row, QWidget* parent, QGridLayout* grid, int& line, int column, bool last);
  QCheckBox* PlaceCheck(FieldRow row, QWidget* parent);
  void Connect(int field);
  void Edit(int field, const FieldInput& input);
  void ShowRow(Bound& bound, uint8_t protocolCode);

  std::vector<Bound> rows_;
  std::vector<Placed> sections_;
  std::vector<QWidget*> order_;  // the controls in reading order
  bool showing_ = false;
};

}  // namespace pv570
