#include "core/components/ComponentClassKind.h"

#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/CUpLoadPic.h"

namespace pv570 {
namespace {

template <typename T>
bool Is(const CBase& c) {
  return dynamic_cast<const T*>(&c) != nullptr;
}

}  // namespace

std::optional<ComponentKind> ClassKind(const CBase& c) {
  if (Is<CChars>(c)) return ComponentKind::Text;
  if (Is<CRegister>(c)) return ComponentKind::Register;
  if (Is<CLight>(c)) return ComponentKind::Light;
  if (Is<CFunction>(c)) return ComponentKind::FunctionKey;
  if (Is<CUpLoadPic>(c)) return ComponentKind::Picture;
  if (Is<CBar>(c)) return ComponentKind::Bar;
  if (Is<CTide>(c)) return ComponentKind::Trend;
  if (Is<CDynamic>(c)) return ComponentKind::DynamicText;
  return std::nullopt;
}

}  // namespace pv570
