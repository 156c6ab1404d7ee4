// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/docks/FindDock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/document/EditorDocument.h"
#include "core/check/AddressList.h"
#include "core/find/AddressFind.h"
#include "core/find/TextFind.h"

namespace pv570 {
namespace {

// kColumns is the column count. The kScreen column holds each line's check box and both id roles.
enum Column { kScreen, kPlace, kField, kShown, kNew, kColumns };
constexpr int kScreenRole = Qt::UserRole + 1;
constexpr int kComponentRole = Qt::UserRole + 2;

// Uses the stored length, so the whole std::string is converted without scanning for a terminator.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string ToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

FindDock::FindDock(EditorDocument& document, QWidget* parent) : QDockWidget(parent), document_(document) {
  setWindowTitle(tr("查找/替换"));
  setObjectName(QStringLiteral("findDock"));
  setAccessibleName(windowTitle());
  auto* body = new QWidget(this);
  texts_ = new QRadioButton(tr("文字"), body);
  addresses_ = new QRadioButton(tr("地址"), body);
  texts_->setChecked(true);
  auto* modes = new QButtonGroup(this);
  modes->addButton(texts_);
  modes->addButton(addresses_);
  find_ = new QLineEdit(body);
  replace_ = new QLineEdit(body);
  find_->setClearButtonEnabled(true);
  replace_->setClearButtonEnabled(true);
  matchCase_ = new QCheckBox(tr("区分大小写"), body);
  wholeWord_ = new QCheckBox(tr("全字匹配"), body);
  findButton_ = new QPushButton(tr("查找"), body);
  preview_ = new QPushButton(tr("预览替换"), body);
  apply_ = new QPushButton(tr("替换选中项"), body);
  tickAll_ = new QPushButton(tr("全部勾选"), body);
  untickAll_ = new QPushButton(tr("全部不勾选"), body);
  findButton_->setDefault(true);
  // These stay disabled until a preview produces at least one change.
  for (QPushButton* b : {apply_, tickAll_, untickAll_}) b->setEnabled(false);
  list_ = new QTreeWidget(body);
  list_->setColumnCount(kColumns);
  list_->setHeaderLabels({tr("画面"), tr("位置"), tr("字段"), tr("内容"), tr("替换为")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAlternatingRowColors(true);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);
  status_ = new QLabel(body);

  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(texts_);
  modeRow->addWidget(addresses_);
  modeRow->addSpacing(16);
  modeRow->addWidget(matchCase_);
  modeRow->addWidget(wholeWord_);
  modeRow->addStretch();
  auto* fields = new QFormLayout;
  auto* findLabel = new QLabel(tr("查找内容(&N):"), body);
  auto* replaceLabel = new QLabel(tr("替换为(&P):"), body);
  findLabel->setBuddy(find_);
  replaceLabel->setBuddy(replace_);
  fields->addRow(findLabel, find_);
  fields->addRow(replaceLabel, replace_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(findButton_);
  buttons->addWidget(preview_);
  buttons->addWidget(apply_);
  buttons->addSpacing(16);
  buttons->addWidget(tickAll_);
  buttons->addWidget(untickAll_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(body);
  layout->addLayout(modeRow);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->addWidget(list_, 1);
  layout->addWidget(status_);
  setWidget(body);

  // Accessible names reuse the button labels with any '&' mnemonic marker removed, so screen
  // readers never read the marker.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{texts_, addresses_, matchCase_, wholeWord_,
                                                                     findButton_, preview_, apply_, tickAll_,
                                                                     untickAll_}) {
    b->setAccessibleName(b->text().remove(QLatin1Char('&')));
  }
  find_->setAccessibleName(tr("查找内容"));
  replace_->setAccessibleName(tr("替换为"));
  list_->setAccessibleName(tr("查找结果"));
  status_->setAccessibleName(tr("查找状态"));

  connect(findButton_, &QPushButton::clicked, this, &FindDock::FindNow);
  connect(find_, &QLineEdit::returnPressed, this, &FindDock::FindNow);
  connect(replace_, &QLineEdit::returnPressed, this, &FindDock::PreviewReplace);
  connect(preview_, &QPushButton::clicked, this, &FindDock::PreviewReplace);
  connect(apply_, &QPushButton::clicked, this, &FindDock::ApplyReplace);
  connect(tickAll_, &QPushButton::clicked, this, [this] { TickAll(Qt::Checked); });
  connect(untickAll_, &QPushButton::clicked, this, [this] { TickAll(Qt::Unchecked); });
  connect(texts_, &QRadioButton::toggled, this, &FindDock::ModeChanged);
  // Ids come from the kScreen column; a component id of 0 means the hit belongs to the screen
  // itself.
  connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    emit hitActivated(item->data(kScreen, kScreenRole).toUInt(), item->data(kScreen, kComponentRole).toUInt());
  });
  // Any project change invalidates a preview, because its changes were planned against the old
  // project.
  connect(&document_, &EditorDocument::changed, this, &FindDock::Forget);
  // Run once so the placeholders and option boxes match the default text mode.
  ModeChanged();
}

void FindDock::Open() {
  show();
  raise();
  find_->setFocus();
  find_->selectAll();
}

// Match case and whole word apply only to text search. Switching modes drops a preview, because
// its changes belong to the other mode.
void FindDock::ModeChanged() {
  const bool text = texts_->isChecked();
  matchCase_->setEnabled(text);
  wholeWord_->setEnabled(text);
  find_->setPlaceholderText(text ? tr("要找的文字") : tr("地址或地址范围, 如 A100..A199"));
  replace_->setPlaceholderText(text ? tr("新的文字") : tr("新的起始地址, 如 A300"));
  Forget();
}

void FindDock::Say(const QString& text) { status_->setText(text); }

void FindDock::Forget() {
  // While ApplyReplace runs, the change signal lands here and is ignored. Nothing is done when no
  // preview is held. The list lines are left in place.
  if (applying_ || (textChanges_.empty() && addressChanges_.empty())) return;
  textChanges_.clear();
  addressChanges_.clear();
  for (QPushButton* b : {apply_, tickAll_, untickAll_}) b->setEnabled(false);
  list_->setColumnHidden(kNew, true);
}

void FindDock::TickAll(Qt::CheckState state) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) list_->topLevelItem(i)->setCheckState(kScreen, state);
}

// Screen number 0 is shown as a dash. The ids go on the kScreen column, where the activation
// handler reads them.
QTreeWidgetItem* FindDock::AddLine(const FindHit& hit, const QString& shown, const QString& replaced) {
  auto* item = new QTreeWidgetItem(list_);
  item->setText(kScreen, hit.screenNumber ? QString::number(hit.screenNumber) : QStringLiteral("—"));
  item->setText(kPlace, FromUtf8(HitPlace(hit)));
  item->setText(kField, FromUtf8(FieldLabel(hit.field)));
  item->setText(kShown, shown);
  item->setText(kNew, replaced);
  item->setData(kScreen, kScreenRole, uint(hit.screenId));
  item->setData(kScreen, kComponentRole, uint(hit.componentId));
  return item;
}

// withAccess adds two spaces and the access label in parentheses after each address hit's text;
// text hits are never given one.
void FindDock::ShowHits(const std::vector<FindHit>& hits, bool withAccess) {
  Forget();
  list_->clear();
  list_->setColumnHidden(kNew, true);
  for (const FindHit& hit : hits) {
    QString shown = FromUtf8(hit.shown);
    if (withAccess && hit.address) shown += QStringLiteral("  (%1)").arg(FromUtf8(AccessLabel(hit.address->access)));
    AddLine(hit, shown, {});
  }
  Say(hits.empty() ? tr("没有找到") : tr("找到 %1 处").arg(hits.size()));
}

void FindDock::FindNow() {
  // Emptiness is judged on trimmed text. A text search still uses the untrimmed field, so leading
  // and trailing spaces count; an address query uses the trimmed text.
  const std::string wanted = ToUtf8(find_->text().trimmed());
  if (wanted.empty()) return Say(tr("请输入要查找的内容"));
  if (texts_->isChecked()) {
    ShowHits(FindTexts(document_.project(), {ToUtf8(find_->text()), matchCase_->isChecked(), wholeWord_->isChecked()}),
             false);
    return;
  }
  auto query = ParseAddressQuery(document_.project(), wanted);
  // The parser's error message becomes the status line, and the list keeps whatever it showed
  // before.
  if (!query) return Say(FromUtf8(query.error()));
  ShowHits(FindAddresses(document_.project(), *query), true);
}

// Checking the address button switches mode through toggled, which drops any preview. The replace
// field is cleared, and the find field is filled with the address as written for that area's base.
void FindDock::ShowReferences(const std::string& area, uint16_t address, std::optional<uint8_t> bit) {
  addresses_->setChecked(true);
  replace_->clear();
  find_->setText(FromUtf8(ShowAddress(area, address, AreaBase(document_.project(), area), bit)));
  show();
  raise();
  ShowHits(FindReferences(document_.project(), area, address, bit), true);
}

void FindDock::PreviewReplace() {
  const Project& project = document_.project();
  // The list is cleared even when planning fails below, so an error never sits beside an old
  // preview.
  list_->clear();
  Forget();
  if (texts_->isChecked()) {
    auto plan = PlanTextReplace(project, {ToUtf8(find_->text()), matchCase_->isChecked(), wholeWord_->isChecked()},
                                ToUtf8(replace_->text()));
    if (!plan) return Say(FromUtf8(plan.error()));
    textChanges_ = std::move(*plan);
    for (const TextChange& c : textChanges_) {
      // Every change gets one line, in plan order, all ticked; line i stands for change i, which
      // ApplyReplace relies on.
      AddLine(c.hit, FromUtf8(c.oldText), FromUtf8(c.newText))->setCheckState(kScreen, Qt::Checked);
    }
  } else {
    auto from = ParseAddressQuery(project, ToUtf8(find_->text().trimmed()));
    if (!from) return Say(FromUtf8(from.error()));
    auto to = ParseAddressQuery(project, ToUtf8(replace_->text().trimmed()));
    if (!to) return Say(FromUtf8(to.error()));
    // The source range moves to begin at the target's first address; any end of range typed in the
    // replace field is not used.
    auto plan = PlanAddressReplace(project, {from->area, from->first, from->last, to->area, to->first});
    if (!plan) return Say(FromUtf8(plan.error()));
    addressChanges_ = std::move(*plan);
    for (const AddressChange& c : addressChanges_) {
      AddLine(c.hit, FromUtf8(c.hit.shown), FromUtf8(c.newShown))->setCheckState(kScreen, Qt::Checked);
    }
  }
  // Only one of the two lists is filled here, because Forget emptied both and only one branch ran.
  const size_t count = textChanges_.size() + addressChanges_.size();
  list_->setColumnHidden(kNew, false);
  for (QPushButton* b : {apply_, tickAll_, untickAll_}) b->setEnabled(count > 0);
  Say(count == 0 ? tr("没有可替换的内容") : tr("%1 处将被替换; 去掉不要替换的勾, 再按“替换选中项”").arg(count));
}

void FindDock::ApplyReplace() {
  std::vector<TextChange> texts;
  std::vector<AddressChange> addresses;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    if (list_->topLevelItem(i)->checkState(kScreen) != Qt::Checked) continue;
    // Line index equals change index because lines were added in plan order from the one filled
    // list; the size checks skip the empty list.
    if (size_t(i) < textChanges_.size()) texts.push_back(textChanges_[size_t(i)]);
    if (size_t(i) < addressChanges_.size()) addresses.push_back(addressChanges_[size_t(i)]);
  }
  if (texts.empty() && addresses.empty()) return Say(tr("没有选中要替换的项"));
  const Project& project = document_.project();
  // The overload follows whichever list has ticked changes; both cannot be non-empty.
  auto edit = texts.empty() ? ReplaceEdit(project, addresses) : ReplaceEdit(project, texts);
  if (!edit) return Say(FromUtf8(edit.error()));
  const size_t count = texts.size() + addresses.size();
  // While Apply runs, the document's change notification would call Forget. The flag turns that
  // call into a no-op, so a refused Apply leaves the preview intact.
  applying_ = true;
  const Status done = document_.Apply(std::move(*edit), tr("替换"));
  applying_ = false;
  if (!done) return Say(FromUtf8(done.error()));
  // The preview is history now: the list shows what the find finds after it.
  Forget();
  // FindNow reruns the original search, and the Say below then replaces its count with the number
  // replaced.
  FindNow();
  Say(tr("已替换 %1 处").arg(count));
}

}  // namespace pv570
