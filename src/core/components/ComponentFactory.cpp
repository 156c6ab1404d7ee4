#include "core/components/ComponentFactory.h"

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

// "动态文字串", the text a new dynamic text starts with.
const std::string kDefaultDynamicText = "\xB6\xAF\xCC\xAC\xCE\xC4\xD7\xD6\xB4\xAE";

template <typename T>
std::unique_ptr<CBase> Make(const ProtocolProfile& protocol) {
  return std::make_unique<T>(protocol);
}

struct ClassEntry {
  const char* name;
  std::unique_ptr<CBase> (*make)(const ProtocolProfile&);
};

constexpr ClassEntry kClasses[] = {
    {"CChars", &Make<CChars>},     {"CDynamic", &Make<CDynamic>}, {"CRegister", &Make<CRegister>},
    {"CUpLoadPic", &Make<CUpLoadPic>}, {"CLight", &Make<CLight>},     {"CFunction", &Make<CFunction>},
    {"CBar", &Make<CBar>},         {"CTide", &Make<CTide>},
};

}  // namespace

std::unique_ptr<CBase> CreateComponentByClass(std::string_view className, const ProtocolProfile& protocol) {
  for (const auto& entry : kClasses) {
    if (className == entry.name) return entry.make(protocol);
  }
  return nullptr;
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
      return std::make_unique<CDynamic>(protocol, at, text.empty() ? kDefaultDynamicText : text);
    case ComponentKind::Picture: break;
  }
  return nullptr;
}

const ClassRegistry& ProjectClassRegistry() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    r.Register("CMainView", 1);
    for (const auto& entry : kClasses) r.Register(entry.name, 1);
    return r;
  }();
  return registry;
}

}  // namespace pv570
