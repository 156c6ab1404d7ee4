// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ApplyProtocol: rebuilds the protocol profile for a protocol code. Called
// whenever the project's protocol changes (PLC selection confirmed, new
// project, project loaded); it redraws nothing, so callers refresh the
// current property page afterwards.

#include <cstdint>

#include "core/project/ProjectSettings.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// Rewrites `profile` for `code` and sets profile.code. Every list is rebuilt
// from empty, so applying the same protocol twice gives the same profile.
//
// Also touches the project settings: statusStride (2 for the protocols that
// space their status registers two apart, else 1); protocol 1 turns the three
// status-control functions off; protocol 2 resets controlArea to the first
// register area. Protocol 21 allows only the project's plcStation.
//
// A code outside 1..44 leaves every area list empty and keeps the station
// and address bounds the profile had; the other fields take their defaults.
void ApplyProtocol(ProtocolProfile& profile, ProjectSettings& settings, uint8_t code);

}  // namespace pv570
