// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text and address table from the editor: 文件 › 导出文字与地址表...
// writes the project's texts and addresses as one CSV, 文件 ›
// 导入文字与地址表... reads such a table back (rows reordered, filtered or
// deleted by a spreadsheet included): every changed cell is one undo step,
// or nothing changes and the refused rows are listed with their lines.

#include <QObject>
#include <QString>

class QWidget;

namespace pv570 {

class Asker;
class EditorDocument;

class TableActions final : public QObject {
  Q_OBJECT

 public:
  TableActions(EditorDocument& document, Asker& asker, QWidget& window);

  void Export();
  void Import();

 signals:
  // A line for the status bar.
  void message(const QString& text);

 private:
  EditorDocument& document_;
  Asker& asker_;
  QWidget& window_;
};

}  // namespace pv570
