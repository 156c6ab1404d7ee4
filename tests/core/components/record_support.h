// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the file-record tests of the light, key, graph and alarm list:
// hand-built protocol profiles, fixtures written as byte runs, and reading or
// writing one record.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/archive/ClassRegistry.h"
#include "core/archive/JsonFields.h"
#include "core/protocol/NewComponentRules.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570::test {

using Bytes = std::vector<uint8_t>;

inline ProtocolProfile Profile(uint8_t code, std::vector<std::string> registerAreas = {"4x", "3x"}) {
  ProtocolProfile p;
  p.code = code;
  p.registerAreas = std::move(registerAreas);
  p.bitAreas = {"0x"};
  p.thirdAreas = {"0x", "1x"};
  ApplyNewComponentRules(p);
  return p;
}

// Joins the byte runs of a fixture, one run per field or group of fields.
inline Bytes Cat(std::initializer_list<Bytes> runs) {
  Bytes out;
  for (const auto& run : runs) out.insert(out.end(), run.begin(), run.end());
  return out;
}

inline Bytes Zeros(size_t n) { return Bytes(n, 0); }

// The file record the object writes.
template <typename T>
Bytes Written(const T& object) {
  ArchiveWriter ar;
  object.Serialize(ar);
  return ar.Take();
}

// Reads one record into `object` from a file of `fileVersion`; returns the
// number of bytes left over (0 when the record was consumed exactly).
template <typename T>
size_t ReadInto(T& object, const Bytes& bytes, int fileVersion = 13) {
  static const ClassRegistry registry;
  ArchiveReader ar(bytes, registry);
  ar.fileVersion = fileVersion;
  object.Serialize(ar);
  return ar.remaining();
}

}  // namespace pv570::test

namespace pv570::test {

// A fresh object (made for `profile`) filled from the JSON text of `object`.
template <typename T>
T ThroughJson(const T& object, const ProtocolProfile& profile) {
  Json j;
  object.ToJson(j);
  T back(profile);
  if (Status read = back.FromJson(Json::parse(j.dump())); !read) ADD_FAILURE() << read.error();
  return back;
}

}  // namespace pv570::test
