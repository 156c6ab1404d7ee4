// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "检查" dock: the project check's findings (core/check/ProjectCheck.h)
// as a table, kept current while it is shown. A double click on a finding
// asks for its component (or screen) to be shown; the main window switches
// screens and selects it.

#include <QDockWidget>
#include <cstdint>

class QLabel;
class QTableWidget;

namespace pv570 {

class EditorDocument;

class CheckDock final : public QDockWidget {
  Q_OBJECT

 public:
  explicit CheckDock(EditorDocument& document, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }
  QLabel* summary() const { return summary_; }
  // Checks the project again; done on every change while the dock is shown.
  void Refresh();

 signals:
  // componentId 0: the screen itself.
  void findingActivated(uint32_t screenId, uint32_t componentId);

 private:
  void Activate(int row);

  EditorDocument& document_;
  QTableWidget* table_ = nullptr;
  QLabel* summary_ = nullptr;
  bool stale_ = true;
};

}  // namespace pv570
