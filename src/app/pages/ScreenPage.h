// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen properties page: the current screen's description and the
// screens its up and down keys lead to, as the ScreenForm answers them.
// Each field's typing is one undo step; the page keeps its form through its
// own steps and makes it afresh for anything else.

#include <QGroupBox>
#include <optional>

#include "core/forms/ScreenForm.h"

class QLabel;
class QLineEdit;

namespace pv570 {

class EditorDocument;
class NumSpinBox;
class PageBinder;

class ScreenPage final : public QGroupBox {
  Q_OBJECT

 public:
  explicit ScreenPage(EditorDocument& document, QWidget* parent = nullptr);

  // Shows the current screen's fields.
  void Fill();

  QLineEdit* descriptionEdit() const;
  NumSpinBox* upBox() const;
  NumSpinBox* downBox() const;
  QLabel* titleLabel() const { return title_; }

 signals:
  // A change the rules refused (a character the panel cannot show), with
  // the core's message.
  void refused(const QString& message);

 private:
  void Edited(int field);

  EditorDocument& document_;
  std::optional<ScreenForm> form_;
  QLabel* title_;
  PageBinder* binder_;
  bool committing_ = false;
};

}  // namespace pv570
