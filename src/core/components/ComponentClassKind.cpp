#include "core/components/ComponentClassKind.h"

#include "core/components/ComponentClasses.h"

namespace pv570 {

std::optional<ComponentKind> ClassKind(const CBase& c) {
  std::optional<ComponentKind> kind;
  ComponentClasses::ForEach([&]<class C>() {
    if (!kind && dynamic_cast<const C*>(&c) != nullptr) kind = C::kKind;
  });
  return kind;
}

}  // namespace pv570
