// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/NumSpinBox.h"

#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace pv570 {

NumSpinBox::NumSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
  // The rules decide what a text means; the base class only holds the edit.
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  rules_.onWrite = [this](uint32_t bits) { OnWrite(bits); };
  connect(lineEdit(), &QLineEdit::textEdited, this, &NumSpinBox::OnTextEdited);
}

void NumSpinBox::setRange(double minimum, double maximum) {
  // A page shows its form after every keystroke: the same range must not
  // send the page's layout round again.
  if (minimum == rules_.minimum() && maximum == rules_.maximum()) return;
  silent_ = true;
  rules_.SetRange(minimum, maximum);
  silent_ = false;
  setEnabled(rules_.enabled());
  ShowRulesText();
  // The box asks for the room its widest number needs.
  updateGeometry();
}

void NumSpinBox::setStep(uint8_t step) { rules_.SetStep(step); }

void NumSpinBox::setHexMode(bool on, uint8_t protocolCode) { rules_.SetHexMode(on, protocolCode); }
void NumSpinBox::setOctalMode(bool on) { rules_.SetOctalMode(on); }
void NumSpinBox::setSignedMode(bool on) { rules_.SetSignedMode(on); }

qint64 NumSpinBox::value() const { return AsValue(rules_.GetValue()); }

void NumSpinBox::setValue(qint64 value) {
  silent_ = true;
  rules_.SetValue(static_cast<uint32_t>(value));
  silent_ = false;
  lastAnnounced_ = rules_.GetValue();
  ShowRulesText();
}

QString NumSpinBox::text() const { return QString::fromStdString(rules_.text()); }

void NumSpinBox::stepBy(int steps) {
  rules_.Step(steps);
  ShowRulesText();
  // Keep stepping by keyboard easy: the whole text stays selected, as the
  // base class does after a step.
  if (hasFocus()) lineEdit()->selectAll();
}

QSize NumSpinBox::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm(font());
  // Room for the longest number of the range (at least three digits).
  const auto digits = [](double v) { return int(QString::number(qint64(std::abs(v))).size()); };
  const int count = std::max({3, digits(rules_.minimum()), digits(rules_.maximum())});
  const QString widest = QString(rules_.minimum() < 0 ? 1 : 0, QLatin1Char('-')) + QString(count, QLatin1Char('0'));
  const int width = fm.horizontalAdvance(widest) + 4;
  const int height = lineEdit()->sizeHint().height();
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, height), this);
}

QSize NumSpinBox::minimumSizeHint() const {
  ensurePolished();
  const QFontMetrics fm(font());
  const int width = fm.horizontalAdvance(QStringLiteral("00000")) + 4;
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, lineEdit()->sizeHint().height()),
                                   this);
}

QValidator::State NumSpinBox::validate(QString&, int&) const {
  // Any text may stand in the box for a moment; the rules read it.
  return QValidator::Acceptable;
}

void NumSpinBox::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled NumSpinBox::stepEnabled() const {
  if (!rules_.enabled() || isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

void NumSpinBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool character = typed.size() == 1 && (typed[0] == QLatin1Char('\b') ||
                                               (typed[0].unicode() >= 0x20 && typed[0].unicode() != 0x7f));
  if (character && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const CNumEdit::TypedChar rule = rules_.BeforeCharacter(typed[0].unicode());
    if (rule.selectAll) {
      ShowRulesText();
      lineEdit()->selectAll();
    }
    if (!rule.accept || (typed[0] != QLatin1Char('\b') && !rules_.Holds(AfterTyping(typed).toStdString()))) {
      event->accept();
      return;
    }
  }
  QAbstractSpinBox::keyPressEvent(event);
}

QString NumSpinBox::AfterTyping(const QString& typed) const {
  const QLineEdit* edit = lineEdit();
  QString text = edit->text();
  if (edit->hasSelectedText()) return text.replace(edit->selectionStart(), edit->selectedText().size(), typed);
  return text.insert(edit->cursorPosition(), typed);
}

void NumSpinBox::focusOutEvent(QFocusEvent* event) {
  rules_.FocusLost();
  QAbstractSpinBox::focusOutEvent(event);
}

qint64 NumSpinBox::AsValue(uint32_t bits) const {
  return rules_.signedMode() ? qint64{static_cast<int32_t>(bits)} : qint64{bits};
}

void NumSpinBox::ShowRulesText() {
  const QString shown = QString::fromStdString(rules_.text());
  if (lineEdit()->text() != shown) lineEdit()->setText(shown);
}

void NumSpinBox::OnTextEdited(const QString& text) {
  // Only the user edits the text this way, and the box has the keyboard
  // while typing.
  if (rules_.TextChanged(text.toStdString(), true)) lineEdit()->selectAll();
}

void NumSpinBox::OnWrite(uint32_t bits) {
  if (silent_ || lastAnnounced_ == bits) return;
  lastAnnounced_ = bits;
  emit valueChanged(AsValue(bits));
}

}  // namespace pv570
