// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel window: a download image run as the panel runs it. The
// LCD is drawn large, the keypad below it presses the panel's keys (the PC
// keyboard too, while the LCD has the focus), and the table beside it holds
// the PLC's values: every point the image reads or writes, the value column
// edited by the user; each change redraws the LCD at once. Each point is
// named as the project's pages name it, with its kind and who uses it; a
// value its register cannot hold is refused with the range. Online, rows the
// last refresh did not read are greyed with the time they were read.
//
// Used by pv570-panel --show (images from a file or a download) and by the
// editor's "模拟运行" (the project compiled). It only reads the image: the
// rules live in VirtualPanel, the window binds them. A timer gives the panel
// its periodic work; the LCD goes dark while the saver has the backlight off.
// Online, a ModbusPoller brings the PLC's values instead of the user.

#include <QDateTime>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/Result.h"
#include "core/find/PanelPointNames.h"
#include "core/simulator/PanelPointUses.h"
#include "core/simulator/VirtualPanel.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace pv570 {

class LcdView;
class ModbusPoller;
class PanelKeypad;
struct PolledValues;

class VirtualPanelWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit VirtualPanelWindow(QWidget* parent = nullptr);
  ~VirtualPanelWindow() override;

  // The characters registers draw their numbers with (the panel's own set,
  // which images do not carry); without them a register's cells stay unlit.
  // Takes effect with the next image.
  void SetCharacterSet(const PanelCharacterSet& characters);

  // Runs the image from its initial screen; `origin` (a file, a download)
  // goes into the title. The PLC values are kept, so a new compile of the
  // same project carries on with them. An image that does not decode
  // changes nothing and comes back as the error.
  Status ShowImage(std::vector<uint8_t> image, const QString& origin);
  // Reads the image file (image.bin of a download, or a compiled image);
  // the error names the file.
  Status ShowImageFile(const QString& path);

  // Presses and lets go of a key of the keypad, as a click or a typed key
  // does (a momentary key holds its coil on in between).
  void Press(PanelKey key);
  void Release(PanelKey key);
  // Sets a value as an edit of the table does.
  void SetValue(const PlcPoint& point, int64_t value);
  // Replaces every value by those of the JSON file; an error names the file
  // and changes nothing.
  Status LoadValues(const QString& path);
  Status SaveValues(const QString& path) const;

  // The panel's periodic work (the PLC's screen, the saver, the trends),
  // as the window's timer does it; tests call it with their own time.
  void Tick(PanelTime now);

  // Runs online: the values come from `poller` (which the window takes
  // over), and what the panel writes and what the table's edits change go
  // to it. The line under the state shows the link's state and the word
  // order; while the PLC does not answer the LCD shows the lost link.
  void GoOnline(ModbusPoller* poller, const QString& wordOrder);
  // What a refresh brought, as the poller's signal delivers it.
  void TakePolled(const PolledValues& result);

  // A line under the LCD on where the images come from (pv570-panel: the
  // device a download goes to).
  void SetNote(const QString& text);

  // The message boxes of the load and save buttons go through this, so
  // tests see them instead of a modal box.
  void SetWarner(std::function<void(const QString&)> warner) { warner_ = std::move(warner); }

  const std::optional<VirtualPanel>& panel() const { return panel_; }
  const PlcValues& values() const { return values_; }
  LcdView* lcd() const { return lcd_; }
  PanelKeypad* keypad() const { return keypad_; }
  QAbstractButton* keyButton(PanelKey key) const;
  QTableWidget* valuesTable() const { return table_; }
  QLabel* stateLabel() const { return state_; }
  QLabel* noteLabel() const { return note_; }
  QLabel* linkLabel() const { return link_; }
  QComboBox* screenBox() const { return screenBox_; }
  QPushButton* loadButton() const { return load_; }
  QPushButton* saveButton() const { return save_; }
  // The value column's row of a point; -1 when the table has none.
  int RowOf(const PlcPoint& point) const;

 signals:
  // The LCD was drawn again (a key, a value, an image).
  void redrawn();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Redraw();
  void PollWhatIsShown();
  QString StateText() const;
  void RebuildTable();
  void RefreshValues();
  // Greys the row (online) when the last refresh did not read its point.
  void MarkRead(int row);
  PanelPointName NameOf(const PlcPoint& point) const;
  void OnItemChanged(QTableWidgetItem* item);
  void ChooseAndLoadValues();
  void ChooseAndSaveValues();
  void Warn(const QString& text);
  bool KeyboardGoesToPanel() const;

  std::optional<PanelCharacterSet> characters_;
  std::optional<VirtualPanel> panel_;
  PlcValues values_;
  std::vector<PlcPoint> rows_;  // the point of each table row
  std::map<PlcPoint, PanelPointInfo> uses_;
  ProtocolProfile profile_;
  // Online: the points the last refresh read, and when each was last read.
  std::set<PlcPoint> readLast_;
  std::map<PlcPoint, QDateTime> readAt_;
  bool filling_ = false;        // the table is being filled, not edited
  bool written_ = false;        // the panel wrote a value since the table was refreshed
  QString origin_;
  QString lastValuesFolder_;
  std::function<void(const QString&)> warner_;
  ModbusPoller* poller_ = nullptr;
  uint64_t writesQueued_ = 0;
  std::vector<PlcPoint> polling_;
  QString wordOrder_;

  LcdView* lcd_ = nullptr;
  PanelKeypad* keypad_ = nullptr;
  QLabel* state_ = nullptr;
  QLabel* note_ = nullptr;
  QLabel* link_ = nullptr;
  QComboBox* screenBox_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* save_ = nullptr;
  QTimer* ticker_ = nullptr;
};

}  // namespace pv570
