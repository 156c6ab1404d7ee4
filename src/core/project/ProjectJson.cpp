#include "core/project/ProjectJson.h"

#include "core/components/ComponentFactory.h"

namespace pv570 {
namespace {

// Settings by name, in file order. One table serves both directions.
template <typename Fn>
void ForEachSetting(ProjectSettings& s, Fn&& fn) {
  fn("password", s.password);
  fn("initialScreen", s.initialScreen);
  fn("controlStation", s.controlStation);
  fn("controlRegister", s.controlRegister);
  fn("controlArea", s.controlArea);
  fn("saverScreen", s.saverScreen);
  fn("saverTime", s.saverTime);
  fn("statusControl", s.statusControl);
  fn("baudIndex", s.baudIndex);
  fn("dataBitsIndex", s.dataBitsIndex);
  fn("stopBitsIndex", s.stopBitsIndex);
  fn("parityIndex", s.parityIndex);
  fn("plcStation", s.plcStation);
  fn("statusStride", s.statusStride);
  fn("saverAction", s.saverAction);
  fn("linkType", s.linkType);
  fn("timeout", s.timeout);
}

std::string ScreenLabel(const Json& screen, size_t index) {
  if (auto it = screen.find("number"); it != screen.end() && it->is_number_integer()) {
    return "screen " + std::to_string(it->get<long long>());
  }
  return "screen entry " + std::to_string(index + 1);
}

}  // namespace

Json ProjectToJson(const Project& project) {
  Json j;
  j["format"] = kProjectJsonFormat;
  j["version"] = kProjectJsonVersion;
  j["protocol"] = project.protocolCode;
  j["currentScreen"] = project.currentIndex;
  Json settings = Json::object();
  ProjectSettings s = project.settings;
  ForEachSetting(s, [&](const char* name, auto& field) { settings[name] = field; });
  j["settings"] = settings;

  Json screens = Json::array();
  for (const auto& screen : project.screens) {
    Json js;
    js["number"] = screen.number;
    js["description"] = TextToJson(screen.description);
    js["upScreen"] = screen.upScreen;
    js["downScreen"] = screen.downScreen;
    Json components = Json::array();
    for (const auto& c : screen.components) {
      Json jc;
      jc["class"] = c->ClassName();
      c->ToJson(jc);
      components.push_back(std::move(jc));
    }
    js["components"] = std::move(components);
    screens.push_back(std::move(js));
  }
  j["screens"] = std::move(screens);
  Json alarms;
  project.alarms.ToJson(alarms);
  j["alarms"] = std::move(alarms);
  return j;
}

std::string ProjectToJsonText(const Project& project) { return ProjectToJson(project).dump(2) + "\n"; }

namespace {

// Json::value() throws when the field has another type; a file of another
// program must be refused with a message, not end the process.
bool NamesProjectFormat(const Json& j) {
  if (!j.is_object()) return false;
  const auto format = j.find("format");
  return format != j.end() && format->is_string() && format->get<std::string>() == kProjectJsonFormat;
}

bool HasProjectJsonVersion(const Json& j) {
  const auto version = j.find("version");
  return version != j.end() && version->is_number_integer() && version->get<int64_t>() == kProjectJsonVersion;
}

}  // namespace

Result<Project> ProjectFromJson(const Json& j, const Project& current) {
  if (!NamesProjectFormat(j)) {
    return Error{"not a PV570 project in JSON form (\"format\" must be \"" + std::string(kProjectJsonFormat) + "\")"};
  }
  if (!HasProjectJsonVersion(j)) {
    return Error{"unsupported JSON project version (expected " + std::to_string(kProjectJsonVersion) + ")"};
  }
  Project p;
  p.settings = current.settings;
  p.protocolCode = current.protocolCode;
  p.profile = current.profile;
  p.open = true;
  std::string where = "project";
  try {
    JsonGet(j, "protocol", p.protocolCode);
    JsonGet(j, "currentScreen", p.currentIndex);
    if (auto it = j.find("settings"); it != j.end()) {
      where = "settings";
      if (!it->is_object()) throw JsonFieldError("\"settings\" must be an object");
      ForEachSetting(p.settings, [&](const char* name, auto& field) { JsonGet(*it, name, field); });
    }
    p.settings.fileVersion = 13;
    p.settings.compatFlag = 1;
    p.ApplyProtocolCode(p.protocolCode);
    p.alarms.Reset(p.profile);  // as in a new project, unless the JSON has one

    const Json& screens = j.contains("screens") ? j["screens"] : Json::array();
    if (!screens.is_array()) throw JsonFieldError("\"screens\" must be a list");
    for (size_t i = 0; i < screens.size(); ++i) {
      const Json& js = screens[i];
      where = ScreenLabel(js, i);
      if (!js.is_object()) throw JsonFieldError("a screen must be an object");
      CMainView screen;
      JsonGet(js, "number", screen.number);
      JsonGetText(js, "description", screen.description);
      JsonGet(js, "upScreen", screen.upScreen);
      JsonGet(js, "downScreen", screen.downScreen);
      const Json& components = js.contains("components") ? js["components"] : Json::array();
      if (!components.is_array()) throw JsonFieldError("\"components\" must be a list");
      for (size_t k = 0; k < components.size(); ++k) {
        const Json& jc = components[k];
        where = ScreenLabel(js, i) + ", component " + std::to_string(k + 1);
        if (!jc.is_object() || !jc.contains("class") || !jc["class"].is_string()) {
          throw JsonFieldError("a component needs a \"class\"");
        }
        const std::string className = jc["class"].get<std::string>();
        auto component = CreateComponentByClass(className, p.profile);
        if (!component) throw JsonFieldError("unknown component class \"" + className + "\"");
        where += " (" + className + ")";
        component->FromJson(jc);
        screen.components.push_back(std::move(component));
      }
      p.screens.push_back(std::move(screen));
    }
    if (auto it = j.find("alarms"); it != j.end()) {
      where = "alarm list";
      p.alarms.FromJson(*it);
    }
  } catch (const JsonFieldError& e) {
    return Error{where + ": " + e.what()};
  } catch (const nlohmann::json::exception& e) {
    return Error{where + ": " + e.what()};
  }
  return p;
}

Result<Project> ProjectFromJsonText(const std::string& text, const Project& current) {
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return Error{"not valid JSON"};
  return ProjectFromJson(j, current);
}

bool IsProjectJsonText(const std::string& text) {
  return NamesProjectFormat(Json::parse(text, nullptr, /*allow_exceptions=*/false));
}

}  // namespace pv570
