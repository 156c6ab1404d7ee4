// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/VirtualPanelWindow.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QDateTime>
#include <algorithm>

#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/find/PanelPointNames.h"
#include "core/image/ImageMapMessages.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/SimulatorMessages.h"
#include "core/modbus/ModbusLinkState.h"
#include "panel/LcdView.h"
#include "panel/ModbusPoller.h"
#include "panel/PanelKeypad.h"
#include "panel/ReadoutLabel.h"

namespace pv570 {
namespace {

// The value stays the last column; "read at" shows online only.
enum Column { kStation, kAddress, kKind, kUsedBy, kReadAt, kValue, kColumnCount };

// Converts a Qt path to the local file-name encoding, so the std::string paths handed to
// ReadWholeFile and WriteFileAtomically name the same file that the dialog showed.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
// Passes the length explicitly, so the conversion takes the whole string and does not stop at the
// first null byte.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A word as typed: decimal (with a sign) or hexadecimal with 0x. A leading
// zero is not octal: "010" is ten, as the panel's own entry reads it.
std::optional<int64_t> ParseValue(QString text) {
  // Surrounding spaces are dropped first, so "  0x1F " reaches the prefix test as "0x1F". Hex is
  // then parsed from "1F", giving 31.
  text = text.trimmed();
  bool ok = false;
  qlonglong v = 0;
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    v = text.mid(2).toLongLong(&ok, 16);
  } else if (text.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive)) {
    // A negative hex word is parsed without its "-0x" and then negated: "-0x10" gives -16.
    v = -text.mid(3).toLongLong(&ok, 16);
  } else {
    // Base 10 is forced rather than base 0, which is why "010" parses as 10.
    v = text.toLongLong(&ok, 10);
  }
  // Any text that is not wholly a number in the chosen base, including an empty cell, gives no
  // value; the caller then puts the held value back.
  if (!ok) return std::nullopt;
  return int64_t(v);
}

// A screen reader takes the window for a window (a frame), not for a
// filler inside something else.
QAccessibleInterface* MakeWindowAccessible(const QString& className, QObject* object) {
  // Qt asks every installed factory for every widget class. Returning null for any other class
  // leaves those widgets to the other factories and the default interfaces.
  if (className != QLatin1String(VirtualPanelWindow::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

QTableWidgetItem* FixedItem(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  // The flags leave out ItemIsEditable, so the descriptive columns stay read-only even though the
  // table's edit triggers include any key press.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment);
  return item;
}

// Each rule is scoped under QFrame#panelBody, so only the panel body and its labels are styled.
// The labels are picked by the object names brand, state and note, which the constructor assigns.
const char* const kBodyStyle = R"(
QFrame#panelBody { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3e45, stop:1 #2a2d32);
                   border-radius: 14px; border: 1px solid #16181b; }
QFrame#panelBody QLabel { color: #d8dbe0; }
QFrame#panelBody QLabel#brand { color: #9aa0a8; font-weight: bold; letter-spacing: 2px; }
QFrame#panelBody QLabel#state { color: #f0f2f4; font-weight: bold; }
QFrame#panelBody QLabel#note { color: #9aa0a8; }
)";

}  // namespace

VirtualPanelWindow::VirtualPanelWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  // The static initializer runs once per process, so the factory is installed only once however
  // many windows are built. It is in place before this window's interface is first asked for.
  static const bool installed = (QAccessible::installFactory(&MakeWindowAccessible), true);
  (void)installed;
  setWindowTitle(tr("PV570 虚拟面板"));
  setAccessibleName(windowTitle());

  auto* body = new QFrame;
  body->setObjectName(QStringLiteral("panelBody"));
  body->setStyleSheet(QString::fromUtf8(kBodyStyle));
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(22, 14, 22, 20);
  bodyLayout->setSpacing(10);

  auto* brand = new QLabel(QStringLiteral("PV570"));
  brand->setObjectName(QStringLiteral("brand"));
  bodyLayout->addWidget(brand);

  lcd_ = new LcdView;
  lcd_->setAccessibleName(tr("液晶屏"));
  lcd_->setAccessibleDescription(tr("面板的192x64点液晶屏; 有焦点时键盘的方向键、Esc、Enter和数字键按面板的键"));
  lcd_->setToolTip(tr("点击此处后可用键盘操作: 方向键, Esc, Enter, 数字, S=SET, A=ALM, +/-, Backspace=CLR"));
  bodyLayout->addWidget(lcd_, 1);

  auto* stateRow = new QHBoxLayout;
  state_ = new ReadoutLabel(tr("面板状态"));
  state_->setObjectName(QStringLiteral("state"));
  auto* screenCaption = new QLabel(tr("画面(&C):"));
  screenBox_ = new QComboBox;
  screenBox_->setAccessibleName(tr("画面"));
  screenBox_->setMinimumContentsLength(8);
  // The buddy makes the &C mnemonic in the caption move the focus to the screen list.
  screenCaption->setBuddy(screenBox_);
  stateRow->addWidget(state_, 1);
  stateRow->addWidget(screenCaption);
  stateRow->addWidget(screenBox_);
  bodyLayout->addLayout(stateRow);

  link_ = new ReadoutLabel(tr("PLC连接"));
  link_->setObjectName(QStringLiteral("note"));
  link_->setWordWrap(true);
  // Hidden until GoOnline shows it, so offline the body has no link line.
  link_->hide();
  bodyLayout->addWidget(link_);

  note_ = new QLabel;
  note_->setObjectName(QStringLiteral("note"));
  note_->setAccessibleName(tr("说明"));
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Stays hidden until SetNote is given a non-empty text.
  note_->hide();
  bodyLayout->addWidget(note_);

  keypad_ = new PanelKeypad;
  keypad_->setAccessibleName(tr("键盘"));
  bodyLayout->addSpacing(6);
  bodyLayout->addWidget(keypad_);

  auto* valuesBox = new QGroupBox(tr("PLC数值"));
  auto* valuesLayout = new QVBoxLayout(valuesBox);
  // The column count and the header labels below follow the Column enum's order, which every
  // column index in this file relies on.
  table_ = new QTableWidget(0, kColumnCount);
  table_->setAccessibleName(tr("PLC数值"));
  table_->setHorizontalHeaderLabels({tr("站号"), tr("地址"), tr("种类"), tr("用于"), tr("读取于"), tr("数值")});
  // The users' column may be long: it shares the room, and its tooltip has all.
  table_->setColumnHidden(kReadAt, true);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kUsedBy, QHeaderView::Interactive);
  table_->horizontalHeader()->setSectionResizeMode(kValue, QHeaderView::Stretch);
  // The users' column starts at 150 pixels, the same figure the width sum below uses for it.
  table_->setColumnWidth(kUsedBy, 150);
  table_->setWordWrap(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setAlternatingRowColors(true);
  // These triggers apply to every cell, but only value cells of word points carry ItemIsEditable,
  // so typing starts an edit only there.
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  valuesLayout->addWidget(table_, 1);
  auto* hint = new QLabel(tr("双击数值可修改(十进制, 或0x开头的十六进制); 位用勾选框。"));
  hint->setWordWrap(true);
  valuesLayout->addWidget(hint);
  auto* buttons = new QHBoxLayout;
  load_ = new QPushButton(tr("加载数值..."));
  load_->setAccessibleName(load_->text());
  save_ = new QPushButton(tr("保存数值..."));
  save_->setAccessibleName(save_->text());
  buttons->addWidget(load_);
  buttons->addWidget(save_);
  buttons->addStretch(1);
  valuesLayout->addLayout(buttons);

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(body);
  splitter->addWidget(valuesBox);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  // Room for every header and a value column of its own, in either
  // language (the English headers are wider).
  int columns = 0;
  // Worked sum: value 90, users 150, read-at as wide as its header or "00:00:00" plus 20, and the
  // other columns at their size hints. If that comes to 500 with a 1-pixel frame, least is
  // max(340, 500 + 2 + 24) = 526.
  for (int c = 0; c < kColumnCount; ++c) {
    // The time of reading shows online only, but its room is kept, so the
    // value column keeps its width when the window goes online.
    // (A hidden column has no size hint: its header and a time are measured.)
    const QFontMetrics metrics = table_->horizontalHeader()->fontMetrics();
    const int readAt = std::max(metrics.horizontalAdvance(table_->horizontalHeaderItem(kReadAt)->text()),
                                metrics.horizontalAdvance(QStringLiteral("00:00:00"))) + 20;
    columns += c == kValue    ? 90
               : c == kUsedBy ? 150
               : c == kReadAt ? readAt
                              : table_->horizontalHeader()->sectionSizeHint(c);
  }
  const int least = std::max(340, columns + 2 * table_->frameWidth() + 24);
  valuesBox->setMinimumWidth(least);
  // The values pane starts at no less than 400 pixels, even when the computed minimum is smaller.
  splitter->setSizes({840, std::max(400, least)});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(splitter);

  connect(keypad_, &PanelKeypad::keyPressed, this, &VirtualPanelWindow::Press);
  connect(keypad_, &PanelKeypad::keyReleased, this, &VirtualPanelWindow::Release);
  // itemChanged also fires when the code fills cells itself; OnItemChanged ignores those calls
  // through filling_.
  connect(table_, &QTableWidget::itemChanged, this, &VirtualPanelWindow::OnItemChanged);
  // activated is emitted only for a choice the user makes, so Redraw's setCurrentIndex does not
  // come back here. The item data holds the screen number, not the index.
  connect(screenBox_, &QComboBox::activated, this, [this](int index) {
    if (!panel_ || index < 0) return;
    panel_->ShowScreen(screenBox_->itemData(index).toInt());
    Redraw();
  });
  connect(load_, &QPushButton::clicked, this, &VirtualPanelWindow::ChooseAndLoadValues);
  connect(save_, &QPushButton::clicked, this, &VirtualPanelWindow::ChooseAndSaveValues);

  // Often enough for a trend's seconds and the PLC's screen changes.
  ticker_ = new QTimer(this);
  // 200 ms ticks; Tick redraws only when something it compares has changed.
  ticker_->setInterval(200);
  connect(ticker_, &QTimer::timeout, this, [this] { Tick(std::chrono::steady_clock::now()); });
  ticker_->start();

  // With the LCD focused and not the table, KeyboardGoesToPanel lets keyboard keys reach the panel
  // as soon as an image is shown.
  lcd_->setFocus();
  // With no image yet, this shows a blank 192x64 screen, disables the keys and the screen list,
  // and sets the no-data state.
  Redraw();
  resize(1260, 660);
}

VirtualPanelWindow::~VirtualPanelWindow() = default;

void VirtualPanelWindow::SetCharacterSet(const PanelCharacterSet& characters) { characters_ = characters; }

Status VirtualPanelWindow::ShowImage(std::vector<uint8_t> image, const QString& origin) {
  // A configured character set is passed to the loader; without one the image loads without it.
  auto loaded = characters_ ? VirtualPanel::Load(std::move(image), *characters_) : VirtualPanel::Load(std::move(image));
  // On failure the earlier panel, table and title stay as they were, because nothing has been
  // replaced yet.
  if (!loaded) return Error{loaded.error()};
  panel_ = std::move(loaded).value();
  // Every write the panel makes sets written_, so the next Tick refreshes the table. Online, the
  // write also goes to the poller, and what Send returns is kept in writesQueued_ so that
  // TakePolled can match it with a poll's writesSent.
  panel_->SetWriteListener([this](const PanelWrite& write) {
    written_ = true;
    if (poller_) writesQueued_ = poller_->Send(write);
  });
  // Clearing this makes the next PollWhatIsShown send the new image's points even if they equal
  // the old list.
  polling_.clear();
  // uses_ and profile_ feed NameOf and the word ranges that OnItemChanged enforces, so both must
  // match the current image.
  uses_ = PanelPointUses(*panel_->image());
  profile_ = ProfileOfProtocol(panel_->image()->protocol);
  origin_ = origin;
  setWindowTitle(origin.isEmpty() ? tr("PV570 虚拟面板") : tr("PV570 虚拟面板 - %1").arg(origin));

  screenBox_->clear();
  for (int number : panel_->screens()) screenBox_->addItem(tr("画面 %1").arg(number), number);
  // values_ is kept across images, so rows for points that only the earlier values hold remain in
  // the table.
  RebuildTable();
  Redraw();
  return Status::Ok();
}

Status VirtualPanelWindow::ShowImageFile(const QString& path) {
  // The file is read with kLargestImageFile as its size limit. The title shows only the file name,
  // while an error names the whole local path.
  auto bytes = ReadWholeFile(LocalPath(path), kLargestImageFile);
  if (!bytes) return Error{bytes.error()};
  if (Status shown = ShowImage(std::move(bytes).value(), QFileInfo(path).fileName()); !shown) {
    return Error{msg::NotAnImage(LocalPath(path), shown.error())};
  }
  return Status::Ok();
}

QAbstractButton* VirtualPanelWindow::keyButton(PanelKey key) const { return keypad_->button(key); }

void VirtualPanelWindow::Press(PanelKey key) {
  if (!panel_) return;
  // values_ goes in because a key may change values, and the table is refreshed for that reason.
  panel_->Press(key, values_);
  // A function key may have written a value.
  RefreshValues();
  Redraw();
}

void VirtualPanelWindow::Release(PanelKey key) {
  if (!panel_) return;
  panel_->Release(key, values_);
  RefreshValues();
  Redraw();
}

void VirtualPanelWindow::SetValue(const PlcPoint& point, int64_t value) {
  values_.Set(point, value);
  // A point with no row yet needs a rebuild, which adds it because RebuildTable takes in every
  // point of values_; a known point only needs its cells refreshed.
  if (std::find(rows_.begin(), rows_.end(), point) == rows_.end()) {
    RebuildTable();
  } else {
    RefreshValues();
  }
  Redraw();
}

void VirtualPanelWindow::Tick(PanelTime now) {
  if (!panel_) return;
  panel_->Tick(now, values_);
  // The frame is drawn again here only for comparison. A write, other dots, a backlight change or
  // a new state text each trigger a full Redraw.
  const bool changed = written_ || panel_->Draw(values_) != lcd_->dots() ||
                       panel_->backlight() != lcd_->backlight() || StateText() != state_->text();
  // RefreshValues clears written_, so one panel write causes one refresh.
  if (written_) RefreshValues();
  if (changed) Redraw();
}

void VirtualPanelWindow::GoOnline(ModbusPoller* poller, const QString& wordOrder) {
  poller_ = poller;
  table_->setColumnHidden(kReadAt, false);
  // Parenting the poller to the window gives the window ownership, so the poller is deleted with
  // it.
  poller_->setParent(this);
  wordOrder_ = wordOrder;
  connect(poller_, &ModbusPoller::polled, this, &VirtualPanelWindow::TakePolled);
  // Until the first poll arrives, the link line shows how a default ModbusLinkState describes
  // itself.
  link_->setText(tr("PLC连接: %1; %2").arg(FromUtf8(ModbusLinkState{}.Describe()), wordOrder_));
  link_->show();
  polling_.clear();
  PollWhatIsShown();
}

void VirtualPanelWindow::TakePolled(const PolledValues& result) {
  // The link line is updated even when no image is shown; everything after it needs a panel.
  link_->setText(tr("PLC连接: %1; %2").arg(FromUtf8(result.state.DescribeAll()), wordOrder_));
  if (!panel_) return;
  const bool lost = result.state.condition == ModbusLinkCondition::NoAnswer ||
                    result.state.condition == ModbusLinkCondition::Failed;
  bool changed = lost != panel_->linkLost();
  // Only NoAnswer and Failed count as a lost link; a change in that flag alone is enough to
  // redraw.
  panel_->SetLinkLost(lost);
  // What this refresh read is current; every other row is marked as not.
  const QDateTime now = QDateTime::currentDateTime();
  std::set<PlcPoint> readNow;
  for (const auto& entry : result.values) {
    readNow.insert(entry.first);
    // Each point read this time gets the time of this poll, which MarkRead later shows once the
    // point stops being read.
    readAt_[entry.first] = now;
  }
  // A change in which points were read repaints the greying, even if no value changed.
  if (readNow != readLast_) {
    readLast_ = std::move(readNow);
    changed = true;
  }
  // Values read before the latest write went out would show it undone.
  if (result.writesSent == writesQueued_) {
    for (const auto& [point, value] : result.values) {
      if (values_.Get(point) == value) continue;
      values_.Set(point, value);
      changed = true;
    }
  }
  if (!changed) return;
  // A value for a point with no row needs a rebuild; otherwise refreshing the existing cells is
  // enough.
  if (std::any_of(result.values.begin(), result.values.end(),
                  [this](const auto& read) { return RowOf(read.first) < 0; })) {
    RebuildTable();
  } else {
    RefreshValues();
  }
  Redraw();
}

void VirtualPanelWindow::PollWhatIsShown() {
  if (!poller_ || !panel_) return;
  std::vector<PlcPoint> shown = panel_->pointsShown();
  // Redraw calls this on every redraw, so the poller is only given new points when the shown
  // screen reads a different list.
  if (shown == polling_) return;
  polling_ = shown;
  poller_->SetPoints(std::move(shown));
}

void VirtualPanelWindow::SetNote(const QString& text) {
  note_->setText(text);
  // An empty text hides the note instead of leaving an empty line.
  note_->setVisible(!text.isEmpty());
}

int VirtualPanelWindow::RowOf(const PlcPoint& point) const {
  const auto it = std::find(rows_.begin(), rows_.end(), point);
  // The search is linear over rows_; -1 means the point has no row.
  return it == rows_.end() ? -1 : int(it - rows_.begin());
}

void VirtualPanelWindow::Redraw() {
  const bool running = panel_.has_value();
  keypad_->SetKeysEnabled(running);
  screenBox_->setEnabled(running);
  if (!running) {
    lcd_->SetDots(DotImage(192, 64));
    lcd_->SetBacklight(true);
    state_->setText(tr("无画面数据"));
  } else {
    lcd_->SetDots(panel_->Draw(values_));
    lcd_->SetBacklight(panel_->backlight());
    // Screen 0 clears the selection. A screen number with no entry in the list also gives -1
    // through findData.
    screenBox_->setCurrentIndex(panel_->screen() == 0 ? -1 : screenBox_->findData(panel_->screen()));
    state_->setText(StateText());
    // A key or the PLC may have changed the screen, and with it what is read.
    PollWhatIsShown();
  }
  // Emitted after every redraw, with an image or without one.
  emit redrawn();
}

QString VirtualPanelWindow::StateText() const {
  // Precondition: panel_ holds a panel. An unlit backlight outranks every mode, and the saver
  // suffix is added only in the plain screen mode, e.g. "画面 3 (屏幕保护)".
  if (!panel_->backlight()) return tr("背景光已关闭 (按任意键唤醒)");
  const QString screen = tr("画面 %1").arg(panel_->screen());
  const QString saver = panel_->saverOn() ? tr(" (屏幕保护)") : QString();
  switch (panel_->mode()) {
    case PanelMode::AlarmList: return tr("报警列表");
    case PanelMode::TimeDate: return tr("时间/日期");
    case PanelMode::Entry: return tr("%1 - 输入数值").arg(screen);
    case PanelMode::Password: return tr("%1 - 输入口令").arg(screen);
    case PanelMode::Screen: break;
  }
  return screen + saver;
}

void VirtualPanelWindow::RebuildTable() {
  // Every point the image uses, and those the values file brought besides,
  // so a save gives back what was loaded.
  rows_ = panel_ ? panel_->points() : std::vector<PlcPoint>{};
  for (const auto& [point, value] : values_.all()) {
    if (std::find(rows_.begin(), rows_.end(), point) == rows_.end()) rows_.push_back(point);
  }
  // Rows follow PlcPoint's ordering, not the image's order, so RowOf and the table agree after
  // each rebuild.
  std::sort(rows_.begin(), rows_.end());

  // While this is set, the cells created below do not reach OnItemChanged as user edits.
  filling_ = true;
  table_->setRowCount(int(rows_.size()));
  for (int r = 0; r < int(rows_.size()); ++r) {
    const PlcPoint& p = rows_[size_t(r)];
    const PanelPointName name = NameOf(p);
    const QString usedBy = FromUtf8(name.usedBy);
    // The two-string arg call fills %3 and %4 at once; the numeric args then fill %5 to %8 in
    // turn.
    const QString tip = tr("%1 (站号%2, %3)\n用于: %4\n画面数据中: 区域代码%5, 地址%6, 子地址%7, 偏移%8")
                            .arg(FromUtf8(name.address))
                            .arg(p.station)
                            .arg(FromUtf8(name.kind), usedBy)
                            .arg(p.areaCode)
                            .arg(p.address)
                            .arg(p.subAddress)
                            .arg(p.bitOffset);
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    table_->setItem(r, kStation, FixedItem(QString::number(p.station)));
    table_->setItem(r, kAddress, FixedItem(FromUtf8(name.address), left));
    table_->setItem(r, kKind, FixedItem(FromUtf8(name.kind), Qt::AlignCenter));
    table_->setItem(r, kUsedBy, FixedItem(usedBy, left));
    table_->setItem(r, kReadAt, FixedItem(QString()));
    // Columns before the value share the point's description. The read-at and value tooltips are
    // set by MarkRead when online.
    for (int c = kStation; c < kValue; ++c) table_->item(r, c)->setToolTip(tip);
    auto* value = new QTableWidgetItem;
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Bits get a check box and no text editing; words get text editing and no check box.
    value->setFlags(p.bit ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                          : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    table_->setItem(r, kValue, value);
  }
  filling_ = false;
  RefreshValues();
}

PanelPointName VirtualPanelWindow::NameOf(const PlcPoint& point) const {
  const auto it = uses_.find(point);
  // A point the image does not use is named from a default PanelPointInfo.
  return NamePanelPoint(profile_, point, it == uses_.end() ? PanelPointInfo{} : it->second);
}

void VirtualPanelWindow::RefreshValues() {
  // Clearing written_ here is what lets Tick stop refreshing after a panel write has been shown.
  written_ = false;
  filling_ = true;
  for (int r = 0; r < int(rows_.size()); ++r) {
    const PlcPoint& p = rows_[size_t(r)];
    const int64_t v = values_.Get(p);
    QTableWidgetItem* item = table_->item(r, kValue);
    item->setText(QString::number(v));
    // Bit rows show the number as text as well as the check state.
    if (p.bit) item->setCheckState(v != 0 ? Qt::Checked : Qt::Unchecked);
    MarkRead(r);
  }
  filling_ = false;
}

void VirtualPanelWindow::OnItemChanged(QTableWidgetItem* item) {
  // Ignores the code's own fills and the fixed columns; only a user's change to a value cell goes
  // on.
  if (filling_ || item->column() != kValue) return;
  const int r = item->row();
  // A row outside rows_ is ignored, so a stale item cannot index past the end.
  if (r < 0 || r >= int(rows_.size())) return;
  const PlcPoint point = rows_[size_t(r)];
  std::optional<int64_t> value;
  if (point.bit) {
    value = item->checkState() == Qt::Checked ? 1 : 0;
  } else {
    value = ParseValue(item->text());
    const auto uses = uses_.find(point);
    // A point the image does not use gets the range of a default PanelPointInfo.
    const auto [least, most] = PanelWordRange(uses == uses_.end() ? PanelPointInfo{} : uses->second);
    if (value && (*value < least || *value > most)) {
      // Refused rather than cut to the register's width: the PLC would hold another number.
      const QString typed = item->text().trimmed();
      value.reset();
      // The held value is put back before the warning appears, so the cell never shows the refused
      // number.
      RefreshValues();
      Warn(FromUtf8(msg::PlcValueOutOfRange(typed.toStdString(), least, most)));
    }
  }
  // A refused or unparsable entry leaves values_ and the PLC untouched.
  if (value) {
    values_.Set(point, *value);
    // Online the PLC holds the values: an edit is a write to it.
    if (poller_) writesQueued_ = poller_->Send(PanelWrite{point, *value, 0});
  }
  // A text that is no number goes back to the value held.
  RefreshValues();
  Redraw();
}

void VirtualPanelWindow::MarkRead(int row) {
  // Offline there are no read times, so rows keep the normal ink and stay empty in the hidden
  // column.
  if (!poller_) return;
  const PlcPoint& p = rows_[size_t(row)];
  const bool current = readLast_.contains(p);
  const auto at = readAt_.find(p);
  const QString when = at == readAt_.end() ? QString() : at->second.toString(QStringLiteral("HH:mm:ss"));
  // A row the shown screen does not read keeps the value of its last reading:
  // greyed, with the time of that reading.
  const QString tip = current ? tr("本次刷新读取") : when.isEmpty() ? tr("自上次刷新未读取; 从未读取")
                                                                 : tr("自上次刷新未读取; 读取于%1").arg(when);
  // Rows not read by the latest poll take the palette's disabled text brush, so old values look
  // greyed.
  const QBrush ink = current ? table_->palette().text() : table_->palette().brush(QPalette::Disabled, QPalette::Text);
  for (int c = 0; c < kColumnCount; ++c) {
    QTableWidgetItem* item = table_->item(row, c);
    item->setForeground(ink);
    if (c == kReadAt || c == kValue) item->setToolTip(tip);
  }
  // A row read this time leaves the read-at cell empty; an older row shows its time, and a row
  // never read shows a "not read" text.
  table_->item(row, kReadAt)->setText(current ? QString() : when.isEmpty() ? tr("未读取") : when);
}

Status VirtualPanelWindow::LoadValues(const QString& path) {
  const std::string local = LocalPath(path);
  auto bytes = ReadWholeFile(local, kLargestValuesFile);
  if (!bytes) return Error{bytes.error()};
  // The whole file is parsed before anything changes, so a bad file leaves values_ and the table
  // as they were.
  auto loaded = PlcValues::FromJson(std::string(bytes->begin(), bytes->end()));
  if (!loaded) return Error{msg::WithReason(msg::OpenFileError(local), loaded.error())};
  // The loaded values replace values_ entirely rather than being merged into it.
  values_ = std::move(loaded).value();
  RebuildTable();
  Redraw();
  return Status::Ok();
}

Status VirtualPanelWindow::SaveValues(const QString& path) const {
  // Each point is written with its address as named by NameOf for the current image.
  const std::string text = values_.ToJson([this](const PlcPoint& point) { return NameOf(point).address; });
  // The JSON text is written through WriteFileAtomically as its raw bytes.
  return WriteFileAtomically(LocalPath(path), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void VirtualPanelWindow::ChooseAndLoadValues() {
  const QString path = QFileDialog::getOpenFileName(this, tr("加载数值"), lastValuesFolder_,
                                                    tr("PLC数值 (*.json);;所有文件 (*)"));
  // An empty path means the dialog was cancelled; nothing is loaded.
  if (path.isEmpty()) return;
  // The folder is remembered before loading, so it is kept even when the load fails.
  lastValuesFolder_ = QFileInfo(path).absolutePath();
  if (Status loaded = LoadValues(path); !loaded) Warn(FromUtf8(loaded.error()));
}

void VirtualPanelWindow::ChooseAndSaveValues() {
  QString path = QFileDialog::getSaveFileName(this, tr("保存数值"), lastValuesFolder_,
                                              tr("PLC数值 (*.json);;所有文件 (*)"));
  if (path.isEmpty()) return;
  // A name without a suffix gets ".json": "plant" becomes "plant.json", while "plant.txt" is kept
  // as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
  lastValuesFolder_ = QFileInfo(path).absolutePath();
  if (Status saved = SaveValues(path); !saved) Warn(FromUtf8(saved.error()));
}

void VirtualPanelWindow::Warn(const QString& text) {
  // When a warner_ is set, it takes the warning instead of a message box.
  if (warner_) return warner_(text);
  QMessageBox::warning(this, tr("PV570 虚拟面板"), text);
}

bool VirtualPanelWindow::KeyboardGoesToPanel() const {
  // The table keeps the keyboard while it has the focus (editing a value).
  QWidget* focus = focusWidget();
  // isAncestorOf also counts an open cell editor inside the table, so keys typed while editing
  // stay in the table.
  const bool inTable = focus && (focus == table_ || table_->isAncestorOf(focus));
  return panel_ && !inTable;
}

void VirtualPanelWindow::keyPressEvent(QKeyEvent* event) {
  if (KeyboardGoesToPanel()) {
    // A keyboard key with no panel key falls through to QWidget's handling below.
    if (const auto key = KeyForKeyboard(*event)) {
      // A held key repeats on the PC; the panel's key is simply held.
      if (!event->isAutoRepeat()) Press(*key);
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void VirtualPanelWindow::keyReleaseEvent(QKeyEvent* event) {
  if (KeyboardGoesToPanel()) {
    if (const auto key = KeyForKeyboard(*event)) {
      // Repeats are skipped here too, so each press is matched by one release when the key comes
      // up.
      if (!event->isAutoRepeat()) Release(*key);
      event->accept();
      return;
    }
  }
  QWidget::keyReleaseEvent(event);
}

}  // namespace pv570
