#pragma once
// The protocol choice of a new project, until the full PLC selection dialog
// with its communication settings takes its place: a list of the protocols
// the driver file offers.

#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/workspace/DriverSelection.h"

namespace pv570 {

// The chosen protocol code, or nullopt when cancelled.
std::optional<uint8_t> RunPlcChoice(QWidget* parent, const DriverList& drivers, uint8_t current);

}  // namespace pv570
