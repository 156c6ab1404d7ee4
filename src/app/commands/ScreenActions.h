// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands on screens: new, copy and delete. Each asks through the
// Asker and applies the core's screen edit as one undo step; what the core
// refuses is said in a box.

#include <QObject>

class QWidget;

namespace pv570 {

class Asker;
class EditorDocument;

class ScreenActions final : public QObject {
  Q_OBJECT

 public:
  ScreenActions(EditorDocument& document, Asker& asker, QWidget& window);

  void NewScreen();
  void CopyScreen();
  void DeleteScreen();

 private:
  void Warn(const std::string& text);

  EditorDocument& document_;
  Asker& asker_;
  QWidget& window_;
};

}  // namespace pv570
