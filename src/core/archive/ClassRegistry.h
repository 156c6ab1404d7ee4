// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serializable classes a stream may name, each with its schema. A stream
// that names a class not registered here, or a registered class with another
// schema, is refused while loading.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pv570 {

class ClassRegistry {
 public:
  void Register(std::string name, uint16_t schema) { classes_[std::move(name)] = schema; }
  // The schema of a registered class, or -1 when the class is unknown.
  int SchemaOf(std::string_view name) const {
    auto it = classes_.find(std::string(name));
    return it == classes_.end() ? -1 : it->second;
  }

 private:
  std::map<std::string, uint16_t> classes_;
};

}  // namespace pv570
