// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DocumentContent.h"

#include <cstdio>
#include <map>
#include <utility>

#include "core/check/AddressList.h"
#include "core/check/AddressListMessages.h"
#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/CUpLoadPic.h"
#include "core/components/ComponentMessages.h"
#include "core/forms/AlarmListForm.h"
#include "core/image/ImageLayout.h"
#include "core/project/LinkDefaults.h"
#include "core/protocol/ProtocolNames.h"
#include "core/text/Gbk.h"
#include "render/DocMessages.h"

namespace pv570 {
namespace {

// Project texts are kept as GBK bytes; every one reaches the document through GbkToUtf8Lossy.
std::string Utf8(const std::string& gbk) { return GbkToUtf8Lossy(gbk); }

// Empty parts are skipped, so optional attributes passed as "" leave no doubled separators. For
// example, Join({"a", "", "b"}, "; ") gives "a; b", and all-empty parts give "".
std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

// The curly quotes are added after the conversion, so they stay UTF-8.
std::string Quoted(const std::string& gbk) { return "“" + Utf8(gbk) + "”"; }

// A 32-bit field that holds a signed or an unsigned number by its flag.
std::string Number(int32_t value, bool isSigned) {
  // With the flag clear, the same bits are read as unsigned: -1 prints as "4294967295".
  return isSigned ? std::to_string(value) : std::to_string(static_cast<uint32_t>(value));
}

// Uppercase with no prefix, so 255 gives "FF". A 32-bit value needs at most 8 digits, which fits
// the 16-byte buffer.
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

// The panel's keys by key number, as their caps are labelled.
constexpr const char* kKeyCaps[] = {"ESC", "←", "→", "↓", "↑", "SET", "ENT", "ALM", "0",   "1",
                                    "2",   "3", "4", "5", "6", "7",   "8",   "9",   "+/-", "CLR"};

// A face beyond the 20 listed caps prints as its number, for example "#25".
std::string KeyCap(uint8_t face) {
  if (face < std::size(kKeyCaps)) return kKeyCaps[face];
  return "#" + std::to_string(face);
}

// The number is always shown; the missing note is added only when no screen of that number is
// found anywhere in the project.
std::string ScreenTarget(const Project& project, uint16_t screen) {
  std::string text = std::to_string(screen);
  if (!project.FindScreenAnywhere(screen)) text += std::string(" ") + msg::kDocScreenMissing.get();
  return text;
}

// Gives "" when neither flag is set, and the outer Join then drops it.
std::string TextAttributes(const CBase& c) {
  return Join({c.inverse ? msg::kDocInverse.str() : "", c.doubleSize ? msg::kDocDoubleSize.str() : ""}, ", ");
}

// The parts keep a fixed order. Mode 0 means HEX/BCD. The input range is shown only with limits
// on, and the engineering range only when dataMode is also 1. For example, 4 digits, 1 decimal and
// settable gives "4 digits, 1 decimals; settable".
std::string DescribeRegister(const CRegister& r) {
  std::vector<std::string> parts{msg::DocDigits(r.digits, r.decimals)};
  if (r.signedFlag) parts.push_back(msg::kDocSigned.str());
  if (r.decimalMode == 0) parts.push_back(msg::kDocHexBcd.str());
  if (r.regCount > 1) parts.push_back(msg::DocRegisterCount(r.regCount));
  if (r.settable) parts.push_back(msg::kDocSettable.str());
  if (r.limitsOn) {
    parts.push_back(msg::DocInputRange(Number(r.inputLow, r.signedFlag), Number(r.inputHigh, r.signedFlag)));
    if (r.dataMode == 1) {
      parts.push_back(msg::DocEngineeringRange(Number(r.engLow, r.signedFlag), Number(r.engHigh, r.signedFlag)));
    }
  }
  if (r.passwordProtected) parts.push_back(msg::kDocPasswordProtected.str());
  parts.push_back(TextAttributes(r));
  return Join(parts, "; ");
}

// Only used rows are listed. They are joined into one string, which becomes the first part, so a
// dynamic text with no used row begins with its flags.
std::string DescribeDynamic(const CDynamic& d) {
  std::vector<std::string> parts;
  for (size_t row = 0; row < d.RowCount(); ++row) {
    if (d.RowUsed(row)) parts.push_back(msg::DocDynamicRow(Utf8(d.valueStrings[row]), Utf8(d.texts[row])));
  }
  std::string rows = Join(parts, "; ");
  // The vector is reused for the flags after its rows were moved into `rows`.
  parts.clear();
  parts.push_back(std::move(rows));
  if (d.signedFlag) parts.push_back(msg::kDocSigned.str());
  if (d.regCount > 1) parts.push_back(msg::DocRegisterCount(d.regCount));
  if (d.settable) parts.push_back(msg::kDocSettable.str());
  parts.push_back(TextAttributes(d));
  return Join(parts, "; ");
}

std::string DescribeKey(const CFunction& k, const Project& project) {
  std::string action;
  switch (k.Action()) {
    case KeyAction::SetCoil:
      // Coil operations 0 to 2 have their own wording; any other value is described as momentary.
      switch (k.coilOp) {
        case 0: action = msg::kDocCoilOn.str(); break;
        case 1: action = msg::kDocCoilOff.str(); break;
        case 2: action = msg::kDocCoilToggle.str(); break;
        default: action = msg::kDocCoilMomentary.str(); break;
      }
      break;
    case KeyAction::ScreenJump:
      // Targets 1 and 2 name fixed screens. Every other value jumps to screenNo, which is checked
      // against the project.
      if (k.jumpTarget == 1) {
        action = msg::kDocJumpToAlarms.str();
      } else if (k.jumpTarget == 2) {
        action = msg::kDocJumpToClock.str();
      } else {
        action = msg::DocJumpToScreen(k.screenNo);
        if (!project.FindScreenAnywhere(k.screenNo)) action += std::string(" ") + msg::kDocScreenMissing.get();
      }
      break;
    case KeyAction::SetRegister: {
      // Hex values print as unsigned with an "H" suffix (100 gives "64H"). Otherwise the key's own
      // signed format decides.
      const std::string value = k.HexValue() ? Hex(static_cast<uint32_t>(k.value)) + "H"
                                             : Number(k.value, k.SignedValueFormat());
      action = msg::DocWriteValue(value);
      break;
    }
  }
  // The key cap and its action lead, for example "key 'ENT': writes 5". The hand, hidden, password
  // and text flags follow, and those that are unset vanish in Join.
  return Join({msg::DocKey(KeyCap(k.face)) + ": " + action, k.hand ? msg::kDocHand.str() : "",
               k.hidden ? msg::kDocHidden.str() : "", k.password ? msg::kDocPasswordProtected.str() : "",
               TextAttributes(k)},
              "; ");
}

std::string DescribeGraph(const CBarTide& g) {
  // The scale and the size are always given. The casts below add the part that is specific to a
  // bar or a trend.
  std::vector<std::string> parts{msg::DocScale(Number(g.zeroScale, g.signedFlag), Number(g.fullScale, g.signedFlag)),
                                 msg::DocDots(g.width, g.height)};
  if (const auto* bar = dynamic_cast<const CBar*>(&g)) {
    switch (bar->Direction()) {
      case BarDirection::Up: parts.push_back(msg::kDocGrowsUp.str()); break;
      case BarDirection::Down: parts.push_back(msg::kDocGrowsDown.str()); break;
      case BarDirection::Left: parts.push_back(msg::kDocGrowsLeft.str()); break;
      case BarDirection::Right: parts.push_back(msg::kDocGrowsRight.str()); break;
    }
  }
  if (const auto* trend = dynamic_cast<const CTide*>(&g)) parts.push_back(msg::DocSamples(trend->points, trend->interval));
  if (g.signedFlag) parts.push_back(msg::kDocSigned.str());
  return Join(parts, "; ");
}

// The address as the page shows it: the area and the address in the
// protocol's base, then what else names the place.
std::string AddressText(const AddressEntry& e, const ProtocolProfile& profile) {
  // The area letters come first, then the address written in the entry's base.
  std::string text = e.area + FormatAddress(e.address, e.base);
  // The sub-address appears when it is not 0, or when the profile asks for bit or word
  // sub-addresses.
  if (e.subAddress != 0 || profile.showBitSubAddress || profile.showWordSubAddress) {
    text += " " + std::string(msg::kColumnSubAddress) + std::to_string(e.subAddress);
  }
  // The bit appears when present and not 0, when the profile shows offsets, or when a component
  // owns the entry. A component's bit 0 therefore still reads "bit 0".
  if (e.bit && (*e.bit != 0 || profile.showOffset || e.owner == AddressEntry::Owner::Component)) {
    text += " " + msg::DocBit(Hex(*e.bit));
  }
  if (!e.parameter.empty()) text += " " + e.parameter;
  return text;
}

// The index is checked against the list first, so a damaged file reads as unknown instead of
// indexing past the end.
std::string Choice(std::span<const std::string_view> options, uint8_t index) {
  if (index >= options.size()) return msg::DocUnknownChoice(index);
  return std::string(options[index]);
}

std::string ParityText(uint8_t index) {
  switch (index) {
    case 0: return msg::kDocParityNone.str();
    case 1: return msg::kDocParityOdd.str();
    case 2: return msg::kDocParityEven.str();
    default: return msg::DocUnknownChoice(index);
  }
}

// Bits counted by position in the list ("7位" is the first).
std::string BitsText(uint8_t index, int first) {
  if (index > 1) return msg::DocUnknownChoice(index);
  return std::to_string(first + index);
}

std::string SaverText(const ProjectSettings& s) {
  // saverTime indexes the delay table. A table entry of 0 minutes means the saver never starts,
  // and then the action is not described.
  if (s.saverTime >= kSaverDelayMinutes.size()) return msg::DocUnknownChoice(s.saverTime);
  const int minutes = kSaverDelayMinutes[s.saverTime];
  if (minutes == 0) return msg::kDocSaverNever.str();
  return msg::DocSaverAfter(minutes) + ", " +
         (s.saverAction == 0 ? msg::kDocSaverBacklightOff.str() : msg::DocSaverShowScreen(s.saverScreen));
}

// With no status flag set, the register is reported unused. Otherwise the first control-register
// entry of the address list supplies its station and address; without such an entry only the uses
// are listed.
std::string ControlText(const Project& p) {
  const ProjectSettings& s = p.settings;
  std::vector<std::string> uses;
  if (s.statusControl & kStatusAutoChangeScreen) uses.push_back(msg::kDocAutoChangeScreen.str());
  if (s.statusControl & kStatusReportScreen) uses.push_back(msg::kDocReportScreen.str());
  if (s.statusControl & kStatusClockModule) uses.push_back(msg::kDocClockModule.str());
  if (uses.empty()) return msg::kDocNotUsed.str();
  for (const AddressEntry& e : ListAddresses(p)) {
    if (e.owner != AddressEntry::Owner::ControlRegister) continue;
    return msg::DocStation(e.station) + ", " + AddressText(e, p.profile()) + " (" + Join(uses, ", ") + ")";
  }
  return Join(uses, ", ");
}

std::string ProtocolText(uint8_t code) {
  // The protocol name is taken in the current language, and the code is added by DocProtocolValue.
  const std::string_view name = InEnglish() ? ProtocolEnglishName(code) : ProtocolName(code);
  return msg::DocProtocolValue(code, std::string(name));
}

}  // namespace

// Eight columns. DescribeProject fills cells 0 to 7 in this order, and X and Y are not translated.
std::vector<std::string> ComponentColumns() {
  return {msg::kDocColumnNumber.str(), msg::kDocColumnKind.str(),    "X", "Y", msg::kDocColumnStation.str(),
          msg::kDocColumnAddress.str(), msg::kDocColumnAccess.str(), msg::kDocColumnFunction.str()};
}

std::vector<std::string> AlarmColumns() {
  return {msg::kDocColumnNumber.str(), msg::kDocColumnCoil.str(), msg::kDocColumnAlarmText.str()};
}

// The casts are tried in this order and the first match wins. A kind matching none of them gets an
// empty description.
std::string DescribeFunction(const CBase& c, const Project& project) {
  if (const auto* text = dynamic_cast<const CChars*>(&c)) return Join({Quoted(text->text), TextAttributes(c)}, "; ");
  if (const auto* reg = dynamic_cast<const CRegister*>(&c)) return DescribeRegister(*reg);
  if (const auto* dyn = dynamic_cast<const CDynamic*>(&c)) return DescribeDynamic(*dyn);
  if (const auto* light = dynamic_cast<const CLight*>(&c)) {
    // A nonzero face means square; inverse means the lamp is lit when the bit is 0. Double size is
    // the only text attribute shown.
    return Join({light->face ? msg::kDocSquareLamp.str() : msg::kDocRoundLamp.str(),
                 light->inverse ? msg::kDocNegativeLogic.str() : msg::kDocPositiveLogic.str(),
                 light->doubleSize ? msg::kDocDoubleSize.str() : ""},
                "; ");
  }
  if (const auto* key = dynamic_cast<const CFunction*>(&c)) return DescribeKey(*key, project);
  if (const auto* picture = dynamic_cast<const CUpLoadPic*>(&c)) {
    return msg::DocDots(picture->Width(), picture->Height());
  }
  if (const auto* graph = dynamic_cast<const CBarTide*>(&c)) return DescribeGraph(*graph);
  return {};
}

// The address list is built once and reused for the component cells, the control register's entry,
// the alarm start and the address table.
DocumentContent DescribeProject(const Project& p, const std::string& fileName, const std::string& generated) {
  DocumentContent doc;
  const ProjectSettings& s = p.settings;
  const std::vector<AddressEntry> entries = ListAddresses(p);

  doc.project = {{msg::kDocProjectFile.str(), fileName},
                 {msg::kDocProtocol.str(), ProtocolText(p.protocolCode())},
                 {msg::kDocContent.str(), msg::DocProjectCounts(p.screens.size(), p.ComponentCount(), p.alarms.texts.size())},
                 {msg::kDocGenerated.str(), generated}};
  // The baud index is looked up in the table of the project's protocol, so the same index can name
  // different rates under different protocols.
  doc.link = {{msg::kDocPlcStation.str(), std::to_string(s.plcStation)},
              {msg::kDocBaud.str(), Choice(BaudRates(p.protocolCode()), s.baudIndex)},
              {msg::kDocDataBits.str(), BitsText(s.dataBitsIndex, 7)},
              {msg::kDocStopBits.str(), BitsText(s.stopBitsIndex, 1)},
              {msg::kDocParity.str(), ParityText(s.parityIndex)},
              {msg::kDocLinkType.str(), s.linkType == 0   ? std::string("RS-232")
                                  : s.linkType == 1 ? std::string("RS-485")
                                                    : msg::DocUnknownChoice(s.linkType)},
              {msg::kDocTimeout.str(), std::to_string(s.timeout)}};
  doc.panel = {{msg::kDocInitialScreen.str(), ScreenTarget(p, s.initialScreen)},
               {msg::kDocSaver.str(), SaverText(s)},
               {msg::kDocControlRegister.str(), ControlText(p)},
               {msg::kDocPassword.str(), s.password ? msg::kDocPasswordSet.str() : msg::kDocPasswordNone.str()}};

  // Each component's address entry, by screen number and list position.
  std::map<std::pair<uint16_t, size_t>, const AddressEntry*> byPlace;
  for (const AddressEntry& e : entries) {
    // Positions are counted from 1, matching the i + 1 lookup below. If two entries share a place,
    // the later one is kept.
    if (e.owner == AddressEntry::Owner::Component) byPlace[{e.screenNumber, e.position}] = &e;
  }
  for (const CMainView& screen : p.screens) {
    ScreenSection section;
    section.screen = &screen;
    section.heading = msg::DocScreenHeading(screen.number, Utf8(screen.description));
    section.facts = {{msg::kDocDescription.str(), Utf8(screen.description)},
                     {msg::kDocUpScreen.str(), ScreenTarget(p, screen.upScreen)},
                     {msg::kDocDownScreen.str(), ScreenTarget(p, screen.downScreen)}};
    for (size_t i = 0; i < screen.components.size(); ++i) {
      const CBase& c = *screen.components[i];
      // The station, address and access cells (4 to 6) stay empty unless an address entry is found
      // for this place.
      DocumentRow row{std::to_string(i + 1), std::string(msg::ComponentKindLabel(c.kind)), std::to_string(c.x),
                      std::to_string(c.y),   "",
                      "",                    "",
                      DescribeFunction(c, p)};
      if (auto at = byPlace.find({screen.number, i + 1}); at != byPlace.end()) {
        row[4] = std::to_string(at->second->station);
        row[5] = AddressText(*at->second, p.profile());
        row[6] = std::string(AccessLabel(at->second->access));
      }
      section.components.push_back(std::move(row));
    }
    doc.screens.push_back(std::move(section));
  }

  // Without alarm texts, alarmStart and alarms stay empty.
  if (p.alarms.HasTexts()) {
    const AlarmListForm form(p.profile(), p.alarms);
    for (const AddressEntry& e : entries) {
      // If several alarm-list entries exist, the last one sets the start.
      if (e.owner == AddressEntry::Owner::AlarmList) doc.alarmStart = msg::DocAlarmStart(e.station, form.RowLabel(0));
    }
    for (size_t i = 0; i < p.alarms.texts.size(); ++i) {
      // Texts past the coils the start word holds have no coil (the check
      // reports them).
      std::string coil = i < size_t(form.RowCount()) ? form.RowLabel(int(i)) : std::string();
      // A text with no coil shows a dash in the coil column.
      doc.alarms.push_back({std::to_string(i + 1), coil.empty() ? "—" : coil, Utf8(p.alarms.texts[i])});
    }
  }

  // One row per address entry, in list order; the table is empty when the project addresses
  // nothing.
  doc.addressColumns = AddressColumns();
  for (const AddressEntry& e : entries) doc.addresses.push_back(AddressCells(e));
  return doc;
}

}  // namespace pv570
