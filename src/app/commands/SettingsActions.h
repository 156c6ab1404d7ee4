// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands on the project's settings: the PLC and its protocol, the
// serial port, the panel settings and the alarm list. Each dialog goes
// through the Asker; what it gives is one undo step.

#include <QObject>

class QWidget;

namespace pv570 {

class Asker;
class EditorDocument;
struct Workspace;

class SettingsActions final : public QObject {
  Q_OBJECT

 public:
  SettingsActions(EditorDocument& document, const Workspace& workspace, Asker& asker, QWidget& window);

  void ChoosePlc();
  void ChoosePort();
  void EditPanelSettings();
  void EditAlarmList();

 signals:
  // Another protocol was chosen.
  void protocolChanged();
  // A line for the status bar (the port chosen).
  void message(const QString& text, int milliseconds);

 private:
  EditorDocument& document_;
  const Workspace& workspace_;
  Asker& asker_;
  QWidget& window_;
};

}  // namespace pv570
