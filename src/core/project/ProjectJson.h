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
// values of `current`. Errors name the screen and component at fault.
Result<Project> ProjectFromJson(const Json& j, const Project& current);
Result<Project> ProjectFromJsonText(const std::string& text, const Project& current);

// True when the text is JSON that names itself a project ("format"), whether
// or not its content is valid.
bool IsProjectJsonText(const std::string& text);

}  // namespace pv570
