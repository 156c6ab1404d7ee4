// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The component classes a screen can hold, listed once. The archive's class
// registry, the factory by class name, the kind of a class and the JSON
// reader all walk this list; a new class is added here and nowhere else.

#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/CUpLoadPic.h"

namespace pv570 {

template <class... Classes>
struct ComponentClassList {
  // Calls fn.template operator()<C>() for each class C, in list order.
  template <class Fn>
  static void ForEach(Fn&& fn) {
    (fn.template operator()<Classes>(), ...);
  }
};

using ComponentClasses =
    ComponentClassList<CChars, CDynamic, CRegister, CUpLoadPic, CLight, CFunction, CBar, CTide>;

}  // namespace pv570
