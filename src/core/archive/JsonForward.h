// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the JSON form for headers that only pass it by reference:
// the whole parser (core/archive/JsonFields.h) costs every file that
// includes it more than a second to compile.

#include <nlohmann/json_fwd.hpp>

namespace pv570 {

using Json = nlohmann::ordered_json;
class JsonObjectIn;

}  // namespace pv570
