// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/ComponentFactory.h"

#include "core/components/ComponentClasses.h"

namespace pv570 {
namespace {

// "动态文字串", the text a new dynamic text starts with.
const std::string kDefaultDynamicText = "\xB6\xAF\xCC\xAC\xCE\xC4\xD7\xD6\xB4\xAE";

}  // namespace

// Walks the class list in order and builds the first class whose kClassName equals the name
// exactly; the `!made` check keeps a later class with the same name from replacing it. An unknown
// name, the empty one included, leaves nullptr.
std::unique_ptr<CBase> CreateComponentByClass(std::string_view className, const ProtocolProfile& protocol) {
  std::unique_ptr<CBase> made;
  ComponentClasses::ForEach([&]<class C>() {
    if (!made && className == C::kClassName) made = std::make_unique<C>(protocol);
  });
  return made;
}

std::unique_ptr<CBase> CreateComponentAt(ComponentKind kind, Point at, const ProtocolProfile& protocol,
                                         const std::string& text) {
  switch (kind) {
    case ComponentKind::Text: return std::make_unique<CChars>(protocol, at, text);
    case ComponentKind::Register: return std::make_unique<CRegister>(protocol, at);
    case ComponentKind::Light: return std::make_unique<CLight>(protocol, at);
    case ComponentKind::FunctionKey: return std::make_unique<CFunction>(protocol, at);
    case ComponentKind::Bar: return std::make_unique<CBar>(protocol, at);
    case ComponentKind::Trend: return std::make_unique<CTide>(protocol, at);
    case ComponentKind::DynamicText:
      // Only an empty text is replaced by the default dynamic text; any other text is kept as
      // given.
      return std::make_unique<CDynamic>(protocol, at, text.empty() ? kDefaultDynamicText : text);
    // Picture, like any byte outside the enumerators (a kind cast from 9, say), reaches the
    // nullptr return below.
    case ComponentKind::Picture: break;
  }
  return nullptr;
}

const ClassRegistry& ProjectClassRegistry() {
  // Built once, on the first call, as a function-local static; "CMainView" is registered ahead of
  // the component classes, each at schema 1.
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    r.Register("CMainView", 1);
    ComponentClasses::ForEach([&]<class C>() { r.Register(C::kClassName, 1); });
    return r;
  }();
  return registry;
}

}  // namespace pv570
