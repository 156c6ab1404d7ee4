// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "导入旧的工程文件": the last word before an old project is converted. 开始转换
// shows that the conversion runs, fills the bar and closes the dialog as
// accepted; 取   消 or closing it rejects, and nothing is written.

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace pv570 {

class ImportDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit ImportDialog(QWidget* parent = nullptr);

  QProgressBar* progress() const { return progress_; }
  QLabel* text() const { return text_; }
  QPushButton* startButton() const { return start_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void Start();
  void Step();

  QProgressBar* progress_ = nullptr;
  QLabel* text_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer steps_;
};

}  // namespace pv570
