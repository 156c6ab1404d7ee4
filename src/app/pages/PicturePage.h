#pragma once
// The picture page ("图片属性"): X and Y, and the picture's width ("宽:")
// and height ("高:"), which only show.

#include <memory>
#include <optional>

#include "app/pages/ComponentPage.h"
#include "core/forms/PictureForm.h"

namespace pv570 {

class NumSpinBox;

class PicturePage final : public ComponentPage {
  Q_OBJECT

 public:
  PicturePage(EditorDocument& document, QWidget* parent);
  void ShowPosition(int x, int y) override;

 protected:
  void Load(const CBase& component, const Project& project) override;

 private:
  enum Field { kX, kY };
  template <class Apply>
  void Change(Field field, Apply apply);
  void ShowForm();

  std::optional<PictureForm> form_;
  NumSpinBox* x_;
  NumSpinBox* y_;
  NumSpinBox* width_;
  NumSpinBox* height_;
};

}  // namespace pv570
