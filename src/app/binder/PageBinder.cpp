// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/binder/PageBinder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/binder/Bind.h"
#include "app/widgets/NumSpinBox.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

// Compact spacing: the page area below the canvas is 512 x 230 pixels.
constexpr int kSpacing = 4;
constexpr int kColumnSpacing = 6;
// Number and choice boxes ask for room by their widest value; they make do
// with less and take what their line leaves over. A box beside another
// holds a bit or element number of two digits.
constexpr int kBoxMinimumWidth = 50;
constexpr int kBesideMinimumWidth = 40;
constexpr int kChoiceMinimumWidth = 64;

QGridLayout* Grid(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  grid->setHorizontalSpacing(kSpacing);
  grid->setVerticalSpacing(kSpacing);
  grid->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
  return grid;
}

}  // namespace

PageBinder::PageBinder(QWidget* page, PageTable table) : QObject(page) {
  auto* columns = new QHBoxLayout(page);
  columns->setSpacing(kColumnSpacing);
  columns->setContentsMargins(kSpacing / 2, kSpacing / 2, kSpacing / 2, kSpacing / 2);
  for (Column& column : table) {
    auto* stack = new QVBoxLayout;
    stack->setSpacing(kSpacing);
    for (Section& section : column) stack->addWidget(BuildSection(section, page));
    stack->addStretch(1);
    columns->addLayout(stack);
  }
  // Columns keep their natural width on a wide window; what is left over
  // stays empty at the right, so captions stay near their fields.
  columns->addStretch(1);
  for (size_t field = 0; field < rows_.size(); ++field) Connect(int(field));
  // Tab follows reading order: down each column, the columns left to
  // right, whatever order the page made its widgets in.
  for (size_t i = 1; i < order_.size(); ++i) QWidget::setTabOrder(order_[i - 1], order_[i]);
}

QWidget* PageBinder::BuildSection(Section& section, QWidget* parent) {
  QGroupBox* frame = section.title.isEmpty() ? nullptr : new QGroupBox(section.title, parent);
  QWidget* box = frame ? frame : new QWidget(parent);
  if (frame) frame->setAccessibleName(section.title);
  QGridLayout* grid = Grid(box);
  if (!frame) grid->setContentsMargins(0, 0, 0, 0);
  int line = 0;
  int columns = 1;
  for (Line& rows : section.lines) {
    // Rows side by side keep to their own line; only a control beside
    // another (the sub-address) shares the columns of the lines around it.
    const bool ownLine = !section.aligned && std::any_of(rows.begin() + std::min<ptrdiff_t>(1, ptrdiff_t(rows.size())), rows.end(),
                                     [](const FieldRow& row) { return !row.unlabelled; });
    QGridLayout* target = grid;
    int at = line;
    if (ownLine) {
      target = new QGridLayout;
      target->setHorizontalSpacing(kColumnSpacing);
      grid->addLayout(target, line, 0, 1, -1);
      at = 0;
    }
    int column = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      column = Place(std::move(rows[i]), box, target, at, column, i + 1 == rows.size());
    }
    if (ownLine) {
      target->setColumnStretch(column, 1);
    } else {
      columns = std::max(columns, column);
      line = at;
    }
    ++line;
  }
  if (section.custom) {
    grid->addWidget(section.custom, line, 0, 1, -1);
    order_.push_back(section.custom);
  }
  // Spare width goes to the last column, so captions and fields stay
  // together on the left.
  grid->setColumnStretch(columns, 1);
  sections_.push_back({box, frame, std::move(section.shown)});
  return box;
}

int PageBinder::Place(FieldRow row, QWidget* parent, QGridLayout* grid, int& line, int column, bool last) {
  Bound bound;
  const QString& caption = row.caption;
  switch (row.control) {
    case FieldRow::Control::Check: {
      // As wide as its text: a click beside the text would miss it.
      grid->addWidget(PlaceCheck(std::move(row), parent), line, column, 1, 2, Qt::AlignLeft);
      return column + 2;
    }
    case FieldRow::Control::Radios: {
      auto* buttons = new QGridLayout;
      buttons->setSpacing(kSpacing);
      bound.group = new QButtonGroup(parent);
      const int perLine = row.perLine > 0 ? row.perLine : int(row.options.size());
      for (int id = 0; id < row.options.size(); ++id) {
        auto* button = new QRadioButton(row.options[id], parent);
        button->setAccessibleName(row.options[id]);
        bound.group->addButton(button, id);
        buttons->addWidget(button, id / perLine, id % perLine);
      }
      buttons->setColumnStretch(perLine, 1);
      // The buttons take the rest of their line, or one column before a
      // control beside them.
      const int span = last ? -1 : 1;
      if (!caption.isEmpty()) {
        bound.label = new QLabel(caption, parent);
        bound.label->setBuddy(bound.group->button(0));
        grid->addWidget(bound.label, line, column++);
      }
      grid->addLayout(buttons, line, column++, 1, span);
      break;
    }
    case FieldRow::Control::Note: {
      bound.label = new QLabel(parent);
      bound.label->setIndent(row.indent);
      if (!row.widest.isEmpty()) bound.label->setMinimumWidth(bound.label->fontMetrics().horizontalAdvance(row.widest));
      grid->addWidget(bound.label, line, column++);
      break;
    }
    default: {
      QWidget* control = nullptr;
      if (row.control == FieldRow::Control::Choice) {
        auto* combo = new QComboBox(parent);
        combo->setMinimumWidth(kChoiceMinimumWidth);
        control = combo;
      } else if (row.control == FieldRow::Control::Text) {
        control = new QLineEdit(parent);
      } else {
        auto* number = new NumSpinBox(parent);
        number->setMinimumWidth(row.unlabelled ? kBesideMinimumWidth : kBoxMinimumWidth);
        if (row.control == FieldRow::Control::ReadOnly) {
          number->setReadOnly(true);
          number->setButtonSymbols(QAbstractSpinBox::NoButtons);
        }
        control = number;
      }
      control->setAccessibleName(caption);
      bound.control = control;
      if (row.captionAbove) {
        // The caption on a line of its own, the control the whole width
        // below it.
        bound.label = new QLabel(caption, parent);
        bound.label->setBuddy(control);
        grid->addWidget(bound.label, line++, column, 1, -1);
        grid->addWidget(control, line, column, 1, -1);
        break;
      }
      if (!row.unlabelled) {
        bound.label = new QLabel(caption, parent);
        bound.label->setBuddy(control);
        grid->addWidget(bound.label, line, column++);
      }
      // A text takes the rest of its line; a box beside radio buttons
      // stands by the last of them.
      grid->addWidget(control, line, column++, 1, row.control == FieldRow::Control::Text ? -1 : 1,
                      row.unlabelled ? Qt::AlignBottom : Qt::Alignment());
      if (!row.unit.isEmpty()) {
        bound.unit = new QLabel(row.unit, parent);
        grid->addWidget(bound.unit, line, column++);
      }
    }
  }
  if (bound.control) order_.push_back(bound.control);
  if (bound.group) {
    for (QAbstractButton* button : bound.group->buttons()) order_.push_back(button);
  }
  if (row.keepsPlace) {
    for (QWidget* w : {static_cast<QWidget*>(bound.label), bound.control, static_cast<QWidget*>(bound.unit)}) {
      if (!w) continue;
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
    }
  }
  bound.row = std::move(row);
  rows_.push_back(std::move(bound));
  return column;
}

QCheckBox* PageBinder::PlaceCheck(FieldRow row, QWidget* parent) {
  auto* box = new QCheckBox(row.caption, parent);
  box->setAccessibleName(row.caption);
  rows_.push_back({std::move(row), nullptr, box, nullptr, nullptr});
  order_.push_back(box);
  return box;
}

void PageBinder::Connect(int field) {
  Bound& bound = rows_[size_t(field)];
  if (!bound.row.set) return;
  if (auto* number = qobject_cast<NumSpinBox*>(bound.control)) {
    connect(number, &NumSpinBox::valueChanged, this, [this, field](qint64 v) { Edit(field, int64_t(v)); });
  } else if (auto* check = qobject_cast<QCheckBox*>(bound.control)) {
    connect(check, &QCheckBox::toggled, this, [this, field](bool on) { Edit(field, on); });
  } else if (auto* combo = qobject_cast<QComboBox*>(bound.control)) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this, field](int index) { Edit(field, index); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(bound.control)) {
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { Edit(field, text.toStdString()); });
  } else if (bound.group) {
    OnChosen(bound.group, this, [this, field](int id) { Edit(field, id); });
  }
}

void PageBinder::Edit(int field, const FieldInput& input) {
  if (showing_) return;
  Bound& bound = rows_[size_t(field)];
  const Status status = bound.row.set(input);
  if (status) {
    emit edited(field);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(bound.control)) {
    // The keystroke is refused: the field goes back to the text it held,
    // the cursor where it was before the refused characters.
    const int cursor = edit->cursorPosition();
    const int grown = int(edit->text().size());
    showing_ = true;
    ShowRow(bound, 0);
    showing_ = false;
    edit->setCursorPosition(std::max(0, cursor - std::max(0, grown - int(edit->text().size()))));
  }
  if (!status.error().empty()) emit refused(QString::fromStdString(status.error()));
}

void PageBinder::ShowRow(Bound& bound, uint8_t protocolCode) {
  const FieldState state = bound.row.get();
  bool shown = true;
  if (const auto* number = std::get_if<NumField>(&state)) {
    auto* box = static_cast<NumSpinBox*>(bound.control);
    if (bound.row.control == FieldRow::Control::ReadOnly) {
      // Only shown: read-only, but not greyed out.
      box->setRange(double(std::min<int64_t>(number->minimum, number->value)),
                    double(std::max<int64_t>(number->maximum, number->value)));
      box->setValue(number->value);
      box->setVisible(number->shown);
    } else {
      pv570::Show(box, *number, protocolCode);
    }
    shown = number->shown;
  } else if (const auto* check = std::get_if<CheckField>(&state)) {
    pv570::Show(static_cast<QCheckBox*>(bound.control), *check);
    shown = check->shown;
  } else if (const auto* choice = std::get_if<ChoiceField>(&state)) {
    if (bound.group) {
      pv570::Show(bound.group, *choice);
      for (QAbstractButton* button : bound.group->buttons()) {
        const int id = bound.group->id(button);
        button->setVisible(choice->shown && (!bound.row.optionShown || bound.row.optionShown(id)));
        button->setEnabled(choice->enabled && (!bound.row.optionEnabled || bound.row.optionEnabled(id)));
      }
    } else {
      pv570::Show(static_cast<QComboBox*>(bound.control), *choice);
    }
    shown = choice->shown;
  } else if (const auto* text = std::get_if<TextField>(&state)) {
    pv570::Show(static_cast<QLineEdit*>(bound.control), *text);
    shown = text->shown;
  } else if (const auto* note = std::get_if<LabelField>(&state)) {
    bound.label->setText(QString::fromStdString(note->text));
    bound.label->setEnabled(note->enabled);
    shown = note->shown;
  }
  if (bound.label) bound.label->setVisible(shown);
  if (bound.unit) bound.unit->setVisible(shown);
}

void PageBinder::Show(uint8_t protocolCode) {
  showing_ = true;
  for (Placed& section : sections_) {
    if (section.shown) section.widget->setVisible(section.shown());
  }
  for (Bound& bound : rows_) ShowRow(bound, protocolCode);
  showing_ = false;
}

void PageBinder::ShowValue(int field, int64_t value, uint8_t protocolCode) {
  Bound& bound = rows_.at(size_t(field));
  auto* box = qobject_cast<NumSpinBox*>(bound.control);
  const FieldState state = bound.row.get();
  const auto* number = std::get_if<NumField>(&state);
  if (!box || !number) return;
  NumField shown = *number;
  shown.value = value;
  showing_ = true;
  pv570::Show(box, shown, protocolCode);
  showing_ = false;
}

}  // namespace pv570
