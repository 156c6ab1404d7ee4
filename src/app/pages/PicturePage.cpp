#include "app/pages/PicturePage.h"

#include "app/pages/Bind.h"
#include "app/pages/PageWidgets.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {

PicturePage::PicturePage(EditorDocument& document, QWidget* parent) : ComponentPage(document, parent) {
  setTitle(tr("图片属性"));
  setAccessibleName(tr("图片属性"));
  x_ = AddNumber(this, QStringLiteral("X:"), 24, 40, 28, 80);
  y_ = AddNumber(this, QStringLiteral("Y:"), 164, 40, 28, 80);
  width_ = AddNumber(this, tr("宽:"), 24, 84, 28, 80);
  height_ = AddNumber(this, tr("高:"), 164, 84, 28, 80);
  for (NumSpinBox* size : {width_, height_}) {
    size->setReadOnly(true);
    size->setButtonSymbols(QAbstractSpinBox::NoButtons);
  }
  connect(x_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kX, [v](PictureForm& f) { f.SetX(v); }); });
  connect(y_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kY, [v](PictureForm& f) { f.SetY(v); }); });
}

void PicturePage::Load(const CBase& component, const Project&) {
  const auto* picture = dynamic_cast<const CUpLoadPic*>(&component);
  if (!picture) return;
  form_.emplace(*picture);
  ShowForm();
}

void PicturePage::ShowPosition(int x, int y) {
  if (!form_) return;
  NumField fx = form_->x();
  NumField fy = form_->y();
  fx.value = x;
  fy.value = y;
  pv570::Show(x_, fx, 0);
  pv570::Show(y_, fy, 0);
}

void PicturePage::ShowForm() {
  if (!form_) return;
  pv570::Show(x_, form_->x(), 0);
  pv570::Show(y_, form_->y(), 0);
  // The size only shows: read-only, but not greyed out.
  for (auto [box, field] : {std::pair{width_, form_->width()}, std::pair{height_, form_->height()}}) {
    box->setRange(0, 65535);
    box->setValue(field.value);
  }
}

template <class Apply>
void PicturePage::Change(Field field, Apply apply) {
  if (filling() || !form_) return;
  apply(*form_);
  Commit(form_->component().Clone(), field);
  ShowForm();
}

}  // namespace pv570
