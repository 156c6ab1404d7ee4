#pragma once
// Helpers for the download record tests: real protocol profiles, and the
// steps the image compiler runs on one component.

#include <cstdint>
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

// One compile run's shared state.
struct Compile {
  explicit Compile(uint8_t protocolCode) : protocol(Protocol(protocolCode)) {}

  // CalcRecordLength, BuildRecord, EncodeText, as the compiler runs them.
  Status Build(CBase& component) {
    component.CalcRecordLength();
    RecordContext context{protocol, flags};
    component.BuildRecord(context);
    return component.EncodeText(tables);
  }

  ProtocolProfile protocol;
  CompileTables tables;
  CompileFlags flags;
};

}  // namespace pv570::test
