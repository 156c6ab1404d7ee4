/*
 * Shows the current screen's description and the screens its up and down keys lead to, and writes
 * user edits back to the EditorDocument. Fill copies the current screen into the widgets with
 * filling_ set, so the change signals it triggers reach Push and stop there. Push starts from the
 * screen's stored values, replaces the one field the user edited and hands the result to the
 * document as a typing change. The document's changed signal refills the page only while it is
 * visible, and with no current screen the page is disabled.
 */
#include "app/ScreenPage.h"


#include <QLabel>
#include <algorithm>
#include <QLineEdit>

#include "app/EditorDocument.h"
#include "core/Messages.h"
#include "app/widgets/NumSpinBox.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

NumSpinBox* TargetBox(const QString& name, QWidget* parent) {
  auto* box = new NumSpinBox(parent);
  // The range is 0 to 65535 because Push casts the value straight to uint16_t.
  box->setRange(0, 65535);
  box->setAccessibleName(name);
  return box;
}

}  // namespace

ScreenPage::ScreenPage(EditorDocument& document, QWidget* parent) : QGroupBox(parent), document_(document) {
  setTitle(tr("画面属性"));
  setAccessibleName(tr("画面属性"));
  title_ = new QLabel(this);
  title_->setGeometry(20, 28, 200, 20);
  auto* descLabel = new QLabel(tr("画面描述:"), this);
  descLabel->setGeometry(20, 62, 120, 22);
  description_ = new QLineEdit(this);
  description_->setGeometry(150, 62, 330, 22);
  description_->setAccessibleName(tr("画面描述:"));
  descLabel->setBuddy(description_);
  auto* upLabel = new QLabel(tr("按向上键至画面:"), this);
  upLabel->setGeometry(20, 102, 130, 22);
  up_ = TargetBox(tr("按向上键至画面:"), this);
  up_->setGeometry(150, 102, 100, 22);
  upLabel->setBuddy(up_);
  auto* downLabel = new QLabel(tr("按向下键至画面:"), this);
  downLabel->setGeometry(20, 142, 130, 22);
  down_ = TargetBox(tr("按向下键至画面:"), this);
  down_->setGeometry(150, 142, 100, 22);
  downLabel->setBuddy(down_);

  connect(description_, &QLineEdit::textEdited, this, [this] { Push(Field::Description); });
  connect(up_, &NumSpinBox::valueChanged, this, [this] { Push(Field::Up); });
  connect(down_, &NumSpinBox::valueChanged, this, [this] { Push(Field::Down); });
  connect(&document_, &EditorDocument::changed, this, [this] {
    // A hidden page skips the refill.
    if (isVisible()) Fill();
  });
}

void ScreenPage::Fill() {
  const CMainView* screen = document_.project().CurrentScreen();
  filling_ = true;
  if (screen) {
    title_->setText(QString::fromStdString(msg::ScreenTitle(screen->number)));
    const QString text = QString::fromStdString(GbkToUtf8Lossy(screen->description));
    // Resetting identical text would move the cursor to the end while the user types, so the text
    // is set only when it differs.
    if (description_->text() != text) description_->setText(text);
    up_->setValue(screen->upScreen);
    down_->setValue(screen->downScreen);
  }
  // The widgets keep the last screen's values when there is none; they are only disabled.
  setEnabled(screen != nullptr);
  filling_ = false;
}

void ScreenPage::Push(Field field) {
  if (filling_) return;
  CMainView* screen = document_.project().CurrentScreen();
  if (!screen) return;
  // Starting from the stored values means only the edited field changes in the command.
  ScreenFields fields{screen->description, screen->upScreen, screen->downScreen};
  if (field == Field::Description) {
    auto gbk = Utf8ToGbk(description_->text().toStdString());
    // A refusal happens both when the UTF-8 text has no GBK form and when IsPanelText rejects the
    // GBK bytes.
    if (!gbk || !IsPanelText(*gbk)) {
      // The panel cannot show the character: it is refused where it is typed.
      const int cursor = description_->cursorPosition();
      filling_ = true;
      description_->setText(QString::fromStdString(GbkToUtf8Lossy(screen->description)));
      // This assumes a single character was typed: a cursor at 5 after the keystroke goes back to
      // 4, and a cursor at 0 stays at 0.
      description_->setCursorPosition(std::max(0, cursor - 1));
      filling_ = false;
      return;
    }
    fields.description = *gbk;
  } else if (field == Field::Up) {
    fields.upScreen = uint16_t(up_->value());
  } else {
    fields.downScreen = uint16_t(down_->value());
  }
  (void)document_.ApplyTyping(ChangeScreenFields{screen->id, std::move(fields)}, tr("画面属性"), int(field));
}

}  // namespace pv570
