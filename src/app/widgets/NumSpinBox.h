// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric edit box with its up/down arrows, as every page and dialog
// uses it: a thin view of the CNumEdit rules. The arrows, the Up and Down
// keys and the mouse wheel step the value; typing follows the box's rules
// (an out-of-range or wrong text is replaced by the next digit typed; a
// digit the box has no room for is refused).
//
// The box never writes into a component or the settings: each value the
// rules write is announced by valueChanged(), and the page turns it into an
// edit operation. setValue() and setRange() show a value without
// announcing it, so filling a page makes no edits.

#include <QAbstractSpinBox>
#include <cstdint>
#include <optional>

#include "core/forms/CNumEdit.h"

namespace pv570 {

class NumSpinBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit NumSpinBox(QWidget* parent = nullptr);

  // A minimum not below the maximum disables the box and shows the maximum.
  void setRange(double minimum, double maximum);
  void setStep(uint8_t step);
  void setHexMode(bool on, uint8_t protocolCode);
  void setOctalMode(bool on);
  void setSignedMode(bool on);

  // The value as the rules read the text: 0 while the text is not a valid
  // number in range. Negative only in signed mode.
  qint64 value() const;
  void setValue(qint64 value);
  NumValidity validity() const { return rules_.Validate(); }
  QString text() const;
  // The edit inside, for selecting its text and giving it the focus.
  using QAbstractSpinBox::lineEdit;

  void stepBy(int steps) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // A value the rules wrote: a valid number typed (an empty box or a lone
  // "-" gives 0), or the result of a step.
  void valueChanged(qint64 value);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  qint64 AsValue(uint32_t bits) const;
  // The edit's text once `typed` replaced the selection or went in at the
  // cursor.
  QString AfterTyping(const QString& typed) const;
  void ShowRulesText();
  void OnTextEdited(const QString& text);
  void OnWrite(uint32_t bits);

  CNumEdit rules_;
  bool silent_ = false;
  std::optional<uint32_t> lastAnnounced_;
};

}  // namespace pv570
