// SPDX-License-Identifier: GPL-3.0-or-later
// The PLC value table as JSON, for the user to keep and edit by hand: read
// with the same field-by-field checks as the project's JSON form.
#include <limits>

#include "core/archive/JsonFields.h"
#include "core/archive/JsonMessages.h"
#include "core/simulator/SimulatorMessages.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {
namespace {

// A whole number in [min, max] at `key`; an absent optional key keeps `out`.
void ReadField(JsonObjectIn& object, const char* key, bool required, long long min, long long max, long long& out) {
  const Json* v = required ? object.Require(key) : object.Take(key);
  if (v != nullptr) ReadJsonInteger(object.State(), *v, object.PathOf(key), min, max, out);
}

}  // namespace

Result<PlcValues> PlcValues::FromJson(const std::string& text) {
  auto parsed = ParseJsonText(text);
  if (!parsed) return Error{parsed.error()};
  const Json& j = *parsed;

  JsonIn state;
  PlcValues values;
  JsonObjectIn top(state, j, "");
  const Json* list = top.Require("values");
  if (list != nullptr && !list->is_array()) state.Fail(msg::JsonFieldWrongType("values", msg::kJsonList));
  if (state.ok() && list != nullptr) {
    for (size_t i = 0; i < list->size() && state.ok(); ++i) {
      JsonObjectIn item(state, (*list)[i], JsonElementPath("values", i));
      long long station = 0, area = 0, address = 0, subAddress = 0, bitOffset = 0, value = 0;
      ReadField(item, "station", true, 0, 255, station);
      ReadField(item, "area", true, 0, 255, area);
      ReadField(item, "address", true, 0, 65535, address);
      ReadField(item, "subAddress", false, 0, 255, subAddress);
      ReadField(item, "bitOffset", false, 0, 255, bitOffset);
      bool bit = false;
      if (const Json* v = item.Take("bit")) {
        if (v->is_boolean()) {
          bit = v->get<bool>();
        } else {
          item.Fail(msg::JsonFieldWrongType(item.PathOf("bit"), msg::kPlcValuesBoolean));
        }
      }
      // The address as the pages show it is written for people and scripts; the
      // fields above say where the value goes.
      if (const Json* v = item.Take("name"); v != nullptr && !v->is_string()) {
        item.Fail(msg::JsonFieldWrongType(item.PathOf("name"), msg::kJsonText));
      }
      ReadField(item, "value", true, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(),
                value);
      item.Finish();
      if (state.ok()) {
        values.Set({static_cast<int>(station), static_cast<int>(area), static_cast<int>(address),
                    static_cast<int>(subAddress), bit, static_cast<int>(bitOffset)},
                   value);
      }
    }
  }
  top.Finish();
  if (!state.ok()) return Error{state.status().error()};
  return values;
}

std::string PlcValues::ToJson(const std::function<std::string(const PlcPoint&)>& nameOf) const {
  Json list = Json::array();
  for (const auto& [point, value] : values_) {
    Json item;
    if (nameOf) item["name"] = nameOf(point);
    item["station"] = point.station;
    item["area"] = point.areaCode;
    item["address"] = point.address;
    item["subAddress"] = point.subAddress;
    item["bit"] = point.bit;
    item["bitOffset"] = point.bitOffset;
    item["value"] = value;
    list.push_back(std::move(item));
  }
  Json top;
  top["values"] = std::move(list);
  return top.dump(2) + "\n";
}

}  // namespace pv570
