// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/ComponentClassKind.h"

#include <typeinfo>

#include "core/components/ComponentClasses.h"

namespace pv570 {

std::optional<ComponentKind> ClassKind(const CBase& c) {
  std::optional<ComponentKind> kind;
  ComponentClasses::ForEach([&]<class C>() {
    // The exact class: a class derived from a listed one is none of them.
    if (!kind && typeid(c) == typeid(C)) kind = C::kKind;
  });
  return kind;
}

}  // namespace pv570
