// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/ProjectJson.h"

#include <algorithm>

#include "core/archive/JsonMessages.h"
#include "core/components/ComponentFactory.h"
#include "core/project/TextLimits.h"

namespace pv570 {
namespace {

// Settings by name, in file order. One table serves both directions.
template <typename Fn>
void ForEachSetting(ProjectSettings& s, Fn&& fn) {
  // fileVersion and compatFlag are not in the table: the JSON never holds them, and
  // ProjectFromJson sets them itself. Each name here is both the key written and the key read, so
  // renaming one changes the file form in both directions.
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

}  // namespace

Json ProjectToJson(const Project& project) {
  Json j;
  j["format"] = kProjectJsonFormat;
  j["version"] = kProjectJsonVersion;
  j["protocol"] = project.protocolCode();
  j["currentScreen"] = project.currentIndex;
  Json settings = Json::object();
  // The table's visitor takes mutable settings, so the const project's settings are copied first;
  // writing through the copy leaves the project untouched.
  ProjectSettings s = project.settings;
  // The generic lambda is instantiated once per field type, so uint8_t and uint16_t settings all
  // land as JSON numbers.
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
      // The class name goes in before the component writes its own fields, because the reader
      // needs it to pick the class before reading anything else.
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

// Indented by two spaces and ended with a newline; this is the text SaveProjectAnyForm writes.
std::string ProjectToJsonText(const Project& project) { return ProjectToJson(project).dump(2) + "\n"; }

namespace {

// Json::value() throws when the field has another type; a file of another
// program must be refused with a message, not end the process.
bool NamesProjectFormat(const Json& j) {
  // Using find and is_string keeps a non-object, or a "format" of another type, from throwing;
  // these simply give false.
  if (!j.is_object()) return false;
  const auto format = j.find("format");
  return format != j.end() && format->is_string() && format->get<std::string>() == kProjectJsonFormat;
}

}  // namespace

Result<Project> ProjectFromJson(const Json& j, const Project& current) {
  JsonIn state;
  JsonObjectIn top(state, j, "");
  // The format and version come first: a document that is not a project in
  // this form is named as such rather than by its first odd field.
  const Json* format = top.Require("format");
  if (!state.ok()) return Error{state.status().error()};
  // A "format" that is present but is not a string or names something else gets kJsonNotProject
  // rather than a type message.
  if (!format->is_string() || format->get_ref<const std::string&>() != kProjectJsonFormat) {
    return Error{msg::kJsonNotProject.str()};
  }
  int version = 0;
  // Any number other than kProjectJsonVersion is refused, a later one included. If reading fails,
  // version stays 0, and the state check stops first.
  if (const Json* v = top.Require("version")) ReadJsonInt(state, *v, "version", version);
  if (!state.ok()) return Error{state.status().error()};
  if (version != kProjectJsonVersion) return Error{msg::JsonVersionUnsupported(kProjectJsonVersion)};

  Project p;
  // Starting from the current settings lets settings absent from the JSON keep the caller's
  // values. The protocol code also starts from current, but "protocol" is required, so a missing
  // one fails.
  p.settings = current.settings;
  uint8_t code = current.protocolCode();
  p.open = true;
  // The protocol decides the defaults of every field below, so it is never
  // guessed.
  if (const Json* v = top.Require("protocol")) ReadJsonInt(state, *v, "protocol", code);
  top.Int("currentScreen", p.currentIndex);
  if (const Json* v = top.Take("settings")) {
    JsonObjectIn settings(state, *v, "settings");
    // Each setting present replaces the copied value, and each absent one keeps it. Finish then
    // closes the settings object.
    ForEachSetting(p.settings, [&](const char* name, auto& field) { settings.Int(name, field); });
    settings.Finish();
  }
  if (!state.ok()) return Error{state.status().error()};
  // Neither value is in the JSON: the project read here is given version 13 with compatibility
  // flag 1.
  p.settings.fileVersion = 13;
  p.settings.compatFlag = 1;
  // The protocol is applied after the settings and before any component or alarm is made, because
  // CreateComponentByClass and alarms.Reset take their defaults from p.profile().
  p.ApplyProtocolCode(code);
  p.alarms.Reset(p.profile());  // as in a new project, unless the JSON has one

  if (const Json* screens = top.Take("screens")) {
    // A "screens" that is not an array fails the state, and the loop's state.ok() test stops
    // before size() is asked of it. Every loop here tests state.ok(), so the first fault ends
    // reading and is the one reported.
    if (!screens->is_array()) state.Fail(msg::JsonFieldWrongType("screens", msg::kJsonList));
    for (size_t i = 0; state.ok() && i < screens->size(); ++i) {
      JsonObjectIn js(state, (*screens)[i], JsonElementPath("screens", i));
      CMainView screen;
      if (const Json* number = js.Require("number")) ReadJsonInt(state, *number, js.PathOf("number"), screen.number);
      if (!state.ok()) break;
      // The number is checked against screens already read, so the repeat is what gets named.
      // Example: screens numbered 1, 4, 4 fail at screens[2].number.
      for (const CMainView& before : p.screens) {
        if (before.number == screen.number) state.Fail(msg::JsonScreenNumberRepeated(js.PathOf("number"), screen.number));
      }
      js.Text("description", screen.description);
      js.Int("upScreen", screen.upScreen);
      js.Int("downScreen", screen.downScreen);
      if (const Json* components = js.Take("components")) {
        const std::string listPath = js.PathOf("components");
        if (!components->is_array()) state.Fail(msg::JsonFieldWrongType(listPath, msg::kJsonList));
        for (size_t k = 0; state.ok() && k < components->size(); ++k) {
          JsonObjectIn jc(state, (*components)[k], JsonElementPath(listPath, k));
          std::string className;
          if (const Json* name = jc.Require("class")) ReadJsonText(state, *name, jc.PathOf("class"), className);
          if (!state.ok()) break;
          // A component starts from its class defaults for this protocol, and ReadJson below
          // replaces only the fields the JSON holds.
          auto component = CreateComponentByClass(className, p.profile());
          if (!component) {
            state.Fail(msg::JsonUnknownClass(jc.PathOf("class"), className));
            break;
          }
          component->ReadJson(jc);
          jc.Finish();
          screen.components.push_back(std::move(component));
        }
      }
      js.Finish();
      // The screen is pushed even after a failure, but the final state check returns the error, so
      // a partial project is not returned.
      p.screens.push_back(std::move(screen));
    }
  }
  if (const Json* alarms = top.Take("alarms")) {
    JsonObjectIn in(state, *alarms, "alarms");
    p.alarms.ReadJson(in);
    in.Finish();
  }
  top.Finish();
  if (!state.ok()) return Error{state.status().error()};
  // Well-formed JSON can still hold texts longer than a record can carry, and those are refused
  // here with their place.
  if (Status texts = CheckProjectTexts(p); !texts) return Error{texts.error()};
  return p;
}

Result<Project> ProjectFromJsonText(const std::string& text, const Project& current) {
  auto j = ParseJsonText(text);
  if (!j) return Error{j.error()};
  return ProjectFromJson(*j, current);
}

bool IsProjectJsonText(const std::string& text) {
  // With exceptions off, text that fails to parse yields a value that is not an object, so the
  // result is false rather than a throw.
  return NamesProjectFormat(Json::parse(text, nullptr, /*allow_exceptions=*/false));
}

}  // namespace pv570
