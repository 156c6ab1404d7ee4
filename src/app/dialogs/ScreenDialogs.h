// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small dialogs of the screen commands: a new screen (number and
// description) and the copy of the current screen to another number.

#include <QDialog>
#include <functional>

#include "app/ask/Asker.h"

class QLineEdit;
class QSpinBox;

namespace pv570 {

class NewScreenDialog final : public QDialog {
  Q_OBJECT

 public:
  // `exists` tells a number already taken; OK then shows the message through
  // `asker` and the dialog stays open.
  NewScreenDialog(Asker& asker, uint16_t initial, std::function<bool(uint16_t)> exists, QWidget* parent = nullptr);
  NewScreenAnswer Answer() const;
  QSpinBox* numberBox() const { return number_; }
  QLineEdit* descriptionEdit() const { return description_; }

 public slots:
  void accept() override;

 private:
  Asker& asker_;
  std::function<bool(uint16_t)> exists_;
  QSpinBox* number_;
  QLineEdit* description_;
};

class CopyScreenDialog final : public QDialog {
  Q_OBJECT

 public:
  CopyScreenDialog(Asker& asker, uint16_t current, QWidget* parent = nullptr);
  uint16_t Target() const;
  QSpinBox* targetBox() const { return target_; }

 public slots:
  void accept() override;

 private:
  Asker& asker_;
  uint16_t current_;
  QSpinBox* target_;
};

}  // namespace pv570
