// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar's own parts: the line of messages ("就绪" when there is
// none), the protocol pane (the project's protocol with its driver version,
// or the panel model a download reported) and the image gauge.

#include <QObject>
#include <QString>
#include <string>

class QLabel;
class QStatusBar;

namespace pv570 {

class EditorDocument;
class ImageGaugePane;
struct Workspace;

class StatusPanes final : public QObject {
  Q_OBJECT

 public:
  StatusPanes(QStatusBar& bar, EditorDocument& document, Workspace& workspace);

  QLabel* protocolPane() const { return protocolPane_; }
  ImageGaugePane* gaugePane() const { return gaugePane_; }

  // Shows the project's protocol with its driver's version, and remembers
  // the driver as the one for the next start. An empty string, or the
  // message saying why the driver cannot be read.
  std::string ShowProtocol();
  // Shows a protocol text as a download reported it.
  void ShowProtocolText(const QString& text);
  // The panel model reported by a download.
  void ShowPanelModel(int hardwareType);
  // A line for `milliseconds` (0: until the next one). One longer than the
  // room beside the panes is shortened (a path in it loses its middle);
  // a screen reader is given the whole line.
  void Say(const QString& text, int milliseconds = 0);

 private:
  // The pixels the bar has for a message.
  int MessageRoom() const;

  QStatusBar& bar_;
  EditorDocument& document_;
  Workspace& workspace_;
  QLabel* protocolPane_;
  ImageGaugePane* gaugePane_;
};

}  // namespace pv570
