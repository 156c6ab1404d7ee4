// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find and replace across the project, and the references to an address,
// in one dock. Texts (screen descriptions, text components, dynamic text
// rows, alarm texts) are found with match case and whole word; addresses by
// area and number or range ("D100", "D100..D199", "M10.3"). A replace is
// shown first as a preview, one change per line with a check box; the
// ticked changes are made as one undo step, or refused before anything
// changes, naming the first place at fault; the list then shows the hits
// as they are after it. A double click on a line shows its screen and
// selects its component. References are a list of hits only: they leave
// the replace field empty, so that no replace follows from the last one.

#include <QDockWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/find/AddressReplace.h"
#include "core/find/FindHit.h"
#include "core/find/TextReplace.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pv570 {

class EditorDocument;

class FindDock final : public QDockWidget {
  Q_OBJECT

 public:
  explicit FindDock(EditorDocument& document, QWidget* parent = nullptr);

  QLineEdit* findEdit() const { return find_; }
  QLineEdit* replaceEdit() const { return replace_; }
  QRadioButton* addressMode() const { return addresses_; }
  QCheckBox* matchCase() const { return matchCase_; }
  QCheckBox* wholeWord() const { return wholeWord_; }
  QTreeWidget* hits() const { return list_; }
  QLabel* statusLine() const { return status_; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* tickAllButton() const { return tickAll_; }
  QPushButton* untickAllButton() const { return untickAll_; }

  // Shows the dock with the find field ready (Ctrl+F, Ctrl+H).
  void Open();
  // Lists every hit of what the fields say.
  void FindNow();
  // Lists every change a replace would make, each ticked.
  void PreviewReplace();
  // Makes the ticked changes of the preview as one step.
  void ApplyReplace();
  // Lists everything that reads or writes the address (or that bit of it).
  void ShowReferences(const std::string& area, uint16_t address, std::optional<uint8_t> bit);

 signals:
  // A line was double-clicked: show the screen and select the component
  // (0: the screen itself).
  void hitActivated(uint32_t screenId, uint32_t componentId);

 private:
  void ShowHits(const std::vector<FindHit>& hits, bool withAccess);
  QTreeWidgetItem* AddLine(const FindHit& hit, const QString& shown, const QString& replaced);
  void Say(const QString& text);
  void ModeChanged();
  // Ticks or unticks every change of the preview.
  void TickAll(Qt::CheckState state);
  // Drops a preview once the project changed under it.
  void Forget();

  EditorDocument& document_;
  QRadioButton* texts_;
  QRadioButton* addresses_;
  QLineEdit* find_;
  QLineEdit* replace_;
  QCheckBox* matchCase_;
  QCheckBox* wholeWord_;
  QPushButton* findButton_;
  QPushButton* preview_;
  QPushButton* apply_;
  QPushButton* tickAll_;
  QPushButton* untickAll_;
  QTreeWidget* list_;
  QLabel* status_;
  // The preview shown, one change per line in order.
  std::vector<TextChange> textChanges_;
  std::vector<AddressChange> addressChanges_;
  bool applying_ = false;
};

}  // namespace pv570
