// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the download record tests: real protocol profiles, and the
// steps the image compiler runs on one component.

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/components/CBase.h"
#include "core/components/CompileTables.h"
#include "core/project/ProjectSettings.h"
#include "core/project/ApplyProtocol.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570::test {

// The profile ApplyProtocol makes for `code`, with its real area lists.
inline ProtocolProfile Protocol(uint8_t code) {
  ProtocolProfile profile;
  ProjectSettings settings;
  ApplyProtocol(profile, settings, code);
  return profile;
}

// One compile run's shared state, with a record per component.
struct Compile {
  explicit Compile(uint8_t protocolCode) : protocol(Protocol(protocolCode)) {}

  // CalcRecordLength, BuildRecord, EncodeText, as the compiler runs them,
  // into the component's record (which a test may have prepared, as the
  // compiler numbers trends).
  Status Build(const CBase& component) {
    DownloadRecord& out = records[&component];
    component.CalcRecordLength(out);
    RecordContext context{protocol, flags, repairs};
    component.BuildRecord(out, context);
    return component.EncodeText(out, tables);
  }
  // The value sent for a field: its repair's new value (32 bits, as stored)
  // when one is listed, else the value the component holds.
  int32_t SentValue(const char* field, int32_t stored) const {
    for (const FieldRepair& r : repairs) {
      if (std::string_view(r.field) == field) return static_cast<int32_t>(r.newValue);
    }
    return stored;
  }
  // The record built for the component.
  DownloadRecord& Of(const CBase& component) { return records[&component]; }

  ProtocolProfile protocol;
  CompileTables tables;
  CompileFlags flags;
  std::vector<FieldRepair> repairs;
  std::map<const CBase*, DownloadRecord> records;
};

}  // namespace pv570::test
