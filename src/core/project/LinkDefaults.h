// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel-to-PLC link settings by protocol: the defaults a protocol brings,
// and the lists the PLC selection dialog offers. Index fields of
// ProjectSettings point into these lists.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/project/ProjectSettings.h"

namespace pv570 {

// Sets the link parameters to the defaults the editor starts with for a
// protocol (before any project is loaded): baud, data bits, stop bits and
// parity indexes, and for some protocols the link type, timeout, PLC station
// and control station. Protocols 28, 29..33, 35, 36 and 42 leave the link
// type as it was; a code outside 1..44 gets 9600 baud, 8 data bits, 2 stop
// bits, no parity, RS-232.
void ApplyStartupLinkDefaults(ProjectSettings& settings, uint8_t code);

// Sets the link parameters to the defaults applied when a protocol is chosen
// in the PLC selection dialog (the dialog passes its working values). These
// differ from the start-up defaults for some protocols; a code outside 1..44
// gets 9600 baud, 7 data bits, 1 stop bit, no parity, RS-232. Protocol 15
// keeps its link type.
void ApplyProtocolChoiceDefaults(ProjectSettings& settings, uint8_t code);

// The link timeout of a project whose file holds none (files before version
// 12, the converted old projects among them): the one choosing the protocol
// gives (10000 for protocol 2), else 500. Every way of reading such a file
// gives this value, never one left from the project open before.
uint16_t DefaultLinkTimeout(uint8_t code);

// The link type of a project whose file holds none (a version-1 header
// without it): the one the protocol starts with, RS-232 where the protocol
// names none.
uint8_t DefaultLinkType(uint8_t code);

// Initial control-register station of a project: the lowest station of the
// protocol (2 for protocol 2; 0 for 5, 17, 36; else 1).
uint8_t DefaultControlStation(uint8_t code);

// The baud rates offered for a protocol, in index order ("9600", ...).
// Protocol 2's list starts at 9600, protocols 5 and 7 stop at 19200.
std::span<const std::string_view> BaudRates(uint8_t code);

// Lists that are the same for every protocol.
// In the user's language; the index is what the project stores.
std::span<const std::string_view> DataBitsOptions();  // "7位", "8位"
std::span<const std::string_view> StopBitsOptions();  // "1位", "2位"
std::span<const std::string_view> ParityOptions();    // "无校验", "奇校验", "偶校验"
std::span<const std::string_view> LinkTypeOptions();  // "232", "485"
std::span<const std::string_view> ComPortOptions();   // "COM1" .. "COM6"

// The PLC station is entered in the dialog (and taken from it on OK) only
// for protocols 14, 21 and 31; the timeout only for protocols 2, 3 and 34.
bool HasStationField(uint8_t code);
bool HasTimeoutField(uint8_t code);

// A typed station brought into range: at most 255; protocol 21 takes only
// 1..247, so 0 becomes 1 and larger values 247. Negative values become the
// lowest station.
uint8_t ClampLinkStation(uint8_t code, int station);

}  // namespace pv570
