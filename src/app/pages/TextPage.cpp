#include "app/pages/TextPage.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/pages/Bind.h"
#include "app/pages/PageWidgets.h"
#include "app/widgets/NumSpinBox.h"
#include "core/text/Gbk.h"

namespace pv570 {

TextPage::TextPage(EditorDocument& document, QWidget* parent) : ComponentPage(document, parent) {
  setTitle(tr("文本属性"));
  setAccessibleName(tr("文本属性"));
  x_ = AddNumber(this, QStringLiteral("X:"), 24, 40, 28, 80);
  y_ = AddNumber(this, QStringLiteral("Y:"), 164, 40, 28, 80);
  doubleSize_ = AddCheck(this, tr("倍角"), 52, 80);
  inverse_ = AddCheck(this, tr("反相"), 192, 80);
  text_ = AddLineEdit(this, tr("文字串:"), 24, 124, 64, 360);

  connect(x_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kX, [v](TextForm& f) { f.SetX(v); }); });
  connect(y_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kY, [v](TextForm& f) { f.SetY(v); }); });
  connect(doubleSize_, &QCheckBox::toggled, this,
          [this](bool on) { Change(kDoubleSize, [on](TextForm& f) { f.SetDoubleSize(on); }); });
  connect(inverse_, &QCheckBox::toggled, this,
          [this](bool on) { Change(kInverse, [on](TextForm& f) { f.SetInverse(on); }); });
  connect(text_, &QLineEdit::textEdited, this, &TextPage::OnTextEdited);
}

void TextPage::Load(const CBase& component, const Project& project) {
  const auto* text = dynamic_cast<const CChars*>(&component);
  if (!text) return;
  protocol_ = project.profile().code;
  form_.emplace(*text, project.profile());
  ShowForm();
}

void TextPage::ShowPosition(int x, int y) {
  if (!form_) return;
  NumField fx = form_->x();
  NumField fy = form_->y();
  fx.value = x;
  fy.value = y;
  pv570::Show(x_, fx, protocol_);
  pv570::Show(y_, fy, protocol_);
}

void TextPage::ShowForm() {
  if (!form_) return;
  pv570::Show(x_, form_->x(), protocol_);
  pv570::Show(y_, form_->y(), protocol_);
  pv570::Show(doubleSize_, form_->doubleSize());
  pv570::Show(inverse_, form_->inverse());
  pv570::Show(text_, form_->text());
}

template <class Apply>
void TextPage::Change(Field field, Apply apply) {
  if (filling() || !form_) return;
  apply(*form_);
  Commit(form_->component().Clone(), field);
  ShowForm();
}

void TextPage::OnTextEdited(const QString& typed) {
  if (filling() || !form_) return;
  const Status status = form_->SetText(typed.toStdString());
  if (!status) {
    // The keystroke is refused: the field goes back to the text it held.
    const int cursor = text_->cursorPosition();
    const int grown = int(typed.size()) - int(QString::fromStdString(GbkToUtf8Lossy(form_->text().text)).size());
    pv570::Show(text_, form_->text());
    text_->setCursorPosition(std::max(0, cursor - std::max(0, grown)));
    Refuse(status.error());
    return;
  }
  Change(kText, [](TextForm&) {});
}

}  // namespace pv570
