// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page or dialog declared as data: columns of sections, sections of
// lines, lines of rows, each row one control bound to one field of a forms
// class (its caption, the kind of control, the getter that answers what it
// shows and the setter that applies a change). PageBinder builds, lays out
// and binds the widgets from such a table; FormRows makes the rows from a
// form's member functions.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Result.h"
#include "core/forms/FieldState.h"

namespace pv570 {

using FieldState = std::variant<NumField, CheckField, ChoiceField, TextField, LabelField>;
// What the user gave a control: a number, a check state, a choice (combo
// index or radio id), or a text (UTF-8).
using FieldInput = std::variant<int64_t, bool, int, std::string>;

struct FieldRow {
  enum class Control {
    Number,    // a number box with its label
    ReadOnly,  // a number that only shows (not greyed out)
    Check,     // a check box named by its own text
    Choice,    // a combo box with its label
    Radios,    // radio buttons, ids 0, 1, ...; the label (if any) names the first
    Text,      // a line edit with its label
    Note,      // a label whose words the form gives
  };
  Control control = Control::Number;
  // The label, or a check box's text; the control's accessible name.
  QString caption;
  // A control with no label of its own beside the one before it (the
  // sub-address after the address): `caption` is only its name.
  bool unlabelled = false;
  // The caption on a line of its own above a control that takes the
  // section's whole width (a number too long to share its line).
  bool captionAbove = false;
  QStringList options;  // radio buttons' texts
  int perLine = 0;      // radio buttons in one line (0: all)
  QString unit;         // shown after the control ("点", "秒")
  // A note: as wide as this text whatever it says now, indented by this
  // many pixels.
  QString widest;
  int indent = 0;
  // The row keeps its place while hidden, so the rows around it stay put.
  bool keepsPlace = false;
  std::function<FieldState()> get;
  // Applies a change; a refused one keeps the form as it was and says why
  // (an empty message refuses silently).
  std::function<Status(const FieldInput&)> set;
  // Radio groups whose buttons are shown or enabled one by one.
  std::function<bool(int id)> optionShown;
  std::function<bool(int id)> optionEnabled;
};

// Rows placed side by side.
using Line = std::vector<FieldRow>;

struct Section {
  Section(QString title_, std::vector<Line> lines_, QWidget* custom_ = nullptr)
      : title(std::move(title_)), lines(std::move(lines_)), custom(custom_) {}

  QString title;  // a group box's title; empty: the lines sit in the column
  std::vector<Line> lines;
  // Rows side by side line up in columns across the lines (otherwise each
  // line of several rows keeps to itself).
  bool aligned = false;
  // A widget the page makes and binds itself (the dynamic text's grid),
  // below the lines.
  QWidget* custom = nullptr;
  // Sections shown only in some states (the function key's sub-pages).
  std::function<bool()> shown;
};

using Column = std::vector<Section>;
using PageTable = std::vector<Column>;

// Rows over a form: one a dialog holds, or one a page keeps in a
// std::optional (empty until the page is filled; the binder never asks
// before then). Getters and setters are the form's member functions or
// callables taking the form.
template <class Form>
class FormRows {
 public:
  explicit FormRows(std::optional<Form>& form) : form_([&form] { return &*form; }) {}
  explicit FormRows(Form& form) : form_([&form] { return &form; }) {}

  template <class Get, class Set>
  FieldRow Number(const QString& caption, Get get, Set set) const {
    return Row(FieldRow::Control::Number, caption, get, set);
  }
  template <class Get>
  FieldRow ReadOnly(const QString& caption, Get get) const {
    return Row(FieldRow::Control::ReadOnly, caption, get, nullptr);
  }
  template <class Get, class Set>
  FieldRow Check(const QString& caption, Get get, Set set) const {
    return Row(FieldRow::Control::Check, caption, get, set);
  }
  template <class Get, class Set>
  FieldRow Choice(const QString& caption, Get get, Set set) const {
    return Row(FieldRow::Control::Choice, caption, get, set);
  }
  template <class Get, class Set>
  FieldRow Radios(const QString& caption, const QStringList& options, Get get, Set set, int perLine = 0) const {
    FieldRow row = Row(FieldRow::Control::Radios, caption, get, set);
    row.options = options;
    row.perLine = perLine;
    return row;
  }
  template <class Get, class Set>
  FieldRow Text(const QString& caption, Get get, Set set) const {
    return Row(FieldRow::Control::Text, caption, get, set);
  }
  // A label the form words; `widest` is the longest it may say.
  template <class Get>
  FieldRow Note(Get get, const QString& widest = QString()) const {
    FieldRow row = Row(FieldRow::Control::Note, QString(), get, nullptr);
    row.widest = widest;
    row.unlabelled = true;
    return row;
  }
  // A fixed text among the rows.
  FieldRow Words(const QString& text, int indent = 0) const {
    FieldRow row;
    row.control = FieldRow::Control::Note;
    row.indent = indent;
    const std::string utf8 = text.toStdString();
    row.get = [utf8]() -> FieldState { return LabelField{utf8}; };
    return row;
  }
  // A control without a label, beside the one before it.
  template <class Get, class Set>
  FieldRow Beside(const QString& name, Get get, Set set) const {
    FieldRow row = Number(name, get, set);
    row.unlabelled = true;
    return row;
  }
  // A predicate on the form (a section shown, a radio button enabled).
  template <class Test>
  auto When(Test test) const {
    return [form = form_, test](auto... more) -> bool { return std::invoke(test, *form(), more...); };
  }

 private:
  template <class Get, class Set>
  FieldRow Row(FieldRow::Control control, const QString& caption, Get get, Set set) const {
    FieldRow row;
    row.control = control;
    row.caption = caption;
    row.get = [form = form_, get]() -> FieldState { return std::invoke(get, std::as_const(*form())); };
    if constexpr (!std::is_null_pointer_v<Set>) {
      row.set = [form = form_, set](const FieldInput& input) -> Status { return Apply(*form(), set, input); };
    }
    return row;
  }

  // Calls the setter with the input of its own type; setters that cannot
  // refuse always succeed.
  template <class Set>
  static Status Apply(Form& form, Set set, const FieldInput& input) {
    return std::visit(
        [&](const auto& value) -> Status {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_invocable_v<Set, Form&, V>) {
            using R = std::invoke_result_t<Set, Form&, V>;
            if constexpr (std::is_same_v<R, Status>) {
              return std::invoke(set, form, value);
            } else {
              std::invoke(set, form, value);
              return {};
            }
          } else {
            return {};
          }
        },
        input);
  }

  std::function<Form*()> form_;
};

}  // namespace pv570
