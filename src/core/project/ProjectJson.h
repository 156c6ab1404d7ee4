// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text form of a project: JSON with every field by its name, texts in
// UTF-8 and pictures as rows of dots. Lossless: a version-13 file converted
// to JSON and back is byte for byte the same.

#include <string>

#include "core/Result.h"
#include "core/archive/JsonFields.h"
#include "core/project/Project.h"

namespace pv570 {

inline constexpr const char* kProjectJsonFormat = "pv570-project";
inline constexpr int kProjectJsonVersion = 1;

Json ProjectToJson(const Project& project);
std::string ProjectToJsonText(const Project& project);

// Reads a project from its JSON form. Settings absent from the JSON keep the
// values of `current`; fields absent from a component keep the defaults of
// its class for the project's protocol. "format", "version", "protocol", and
// each screen's "number" (one per screen) and each component's "class" are
// required. A value of the wrong type, range or shape, or a key that is no
// field, is refused with a message naming the field by its path
// ("screens[2].components[0].x"); a syntax error names its line.
Result<Project> ProjectFromJson(const Json& j, const Project& current);
Result<Project> ProjectFromJsonText(const std::string& text, const Project& current);

// True when the text is JSON that names itself a project ("format"), whether
// or not its content is valid.
bool IsProjectJsonText(const std::string& text);

}  // namespace pv570
