// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/ProjectCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/check/AddressList.h"
#include "core/check/AddressListMessages.h"
#include "core/check/CheckMessages.h"
#include "core/components/CAlarmList.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/ComponentClassKind.h"
#include "core/components/CRegister.h"
#include "core/components/ComponentMessages.h"
#include "core/components/TextEncode.h"
#include "core/datafiles/FontFiles.h"
#include "core/forms/FormMessages.h"
#include "core/image/CompileMessages.h"
#include "core/image/CompileSources.h"
#include "core/image/ImageCompiler.h"
#include "core/image/ImageHeader.h"
#include "core/image/ImageLayout.h"
#include "core/protocol/ReadOnlyArea.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

// The image's size depends on how many glyphs it carries, not on their dots,
// and the driver travels beside the image: blank fonts and an empty driver
// give the size a download would send without a data directory.
class BlankSources final : public CompileSources {
 public:
  Result<const FontFiles*> Fonts() override {
    if (!fonts_) {
      auto fonts = FontFiles::FromBytes(std::vector<uint8_t>(kChineseFontFileSize), kChineseFontFileName,
                                        std::vector<uint8_t>(kAsciiFontFileSize), kAsciiFontFileName);
      if (!fonts) return Error{fonts.error()};
      fonts_ = std::move(*fonts);
    }
    return &*fonts_;
  }
  Result<DriverRecord> Driver(uint8_t /*protocolCode*/) override { return DriverRecord{}; }

 private:
  std::optional<FontFiles> fonts_;
};

// A value the panel writes where the PLC only lets it read.
bool WritesReadOnlyArea(const AddressEntry& e) { return e.access != AddressAccess::Read && IsReadOnlyArea(e.area); }

// The start of a text, in UTF-8, for a message.
std::string Preview(const std::string& gbk) {
  constexpr size_t kPreviewChars = 16;
  size_t end = 0;
  for (size_t chars = 0; end < gbk.size() && chars < kPreviewChars; ++chars) end += CharLength(gbk, end);
  std::string preview = GbkToUtf8Lossy(std::string_view(gbk).substr(0, end));
  if (end < gbk.size()) preview += "…";
  return preview;
}

// A finding about the component at `index` of `screen`, named by `kind`.
CheckFinding AtComponent(const CMainView& screen, size_t index, uint8_t kind, CheckSeverity severity,
                         std::string reason) {
  const CBase& c = *screen.components[index];
  CheckFinding f;
  f.severity = severity;
  f.place = CheckFinding::Place::Component;
  f.screenNumber = screen.number;
  f.screenId = screen.id;
  f.position = index + 1;
  f.kind = kind;
  f.componentId = c.id;
  f.x = c.x;
  f.y = c.y;
  f.reason = std::move(reason);
  return f;
}

// The key number of SET in the key list (CFunction::face).
constexpr uint8_t kSetKeyNumber = 5;

class CheckRun {
 public:
  explicit CheckRun(const Project& project) : project_(project) {}

  CheckReport Run() {
    for (const CMainView& screen : project_.screens) CheckScreen(screen);
    CheckAlarmList();
    CheckSettings();
    if (report_.HasErrors()) {
      SizeWithoutFaults();
    } else {
      CheckImage();
    }
    return std::move(report_);
  }

 private:
  void CheckScreen(const CMainView& screen) {
    const auto onScreen = [&](CheckSeverity severity, std::string reason) {
      CheckFinding f;
      f.severity = severity;
      f.place = CheckFinding::Place::Screen;
      f.screenNumber = screen.number;
      f.screenId = screen.id;
      f.reason = std::move(reason);
      report_.findings.push_back(std::move(f));
    };
    if (screen.components.size() > kMaxScreenComponents) {
      onScreen(CheckSeverity::Error, msg::ComponentsOverLimit(screen.components.size()));
    }
    // 0 is what a new first screen goes up to: no target.
    if (screen.upScreen != 0 && !project_.FindScreenAnywhere(screen.upScreen)) {
      onScreen(CheckSeverity::Warning, msg::UpScreenMissing(screen.upScreen));
    }
    if (screen.downScreen != 0 && !project_.FindScreenAnywhere(screen.downScreen)) {
      onScreen(CheckSeverity::Warning, msg::DownScreenMissing(screen.downScreen));
    }
    for (size_t i = 0; i < screen.components.size(); ++i) CheckComponent(screen, i);
    CheckEntryReachable(screen);
  }

  // SET starts the entry of a screen's settable registers and dynamic texts
  // only while no function key of the screen takes it: the key acts instead.
  void CheckEntryReachable(const CMainView& screen) {
    const auto& components = screen.components;
    const auto setKey = std::find_if(components.begin(), components.end(), [](const auto& c) {
      const auto* key = dynamic_cast<const CFunction*>(c.get());
      return key != nullptr && key->face == kSetKeyNumber;
    });
    if (setKey == components.end()) return;
    const size_t keyPosition = static_cast<size_t>(setKey - components.begin()) + 1;
    for (size_t i = 0; i < components.size(); ++i) {
      const CBase& c = *components[i];
      const auto* reg = dynamic_cast<const CRegister*>(&c);
      const auto* text = dynamic_cast<const CDynamic*>(&c);
      const bool settable = (reg != nullptr && reg->settable != 0) || (text != nullptr && text->settable != 0);
      if (!settable) continue;
      report_.findings.push_back(
          AtComponent(screen, i, static_cast<uint8_t>(c.Kind()), CheckSeverity::Warning, msg::EntryTakenBySetKey(keyPosition)));
    }
  }

  void CheckComponent(const CMainView& screen, size_t index) {
    const CBase& c = *screen.components[index];
    // Named by its class, as a compile names it: the kind byte may be the
    // fault.
    const auto classKind = ClassKind(c);
    const uint8_t kind = classKind ? static_cast<uint8_t>(*classKind) : 0;
    const auto add = [&](CheckSeverity severity, std::string reason) {
      report_.findings.push_back(AtComponent(screen, index, kind, severity, std::move(reason)));
      if (severity == CheckSeverity::Error) faultyComponents_.insert(&c);
    };

    // A damaged kind code says nothing reliable about the rest.
    if (!classKind || *classKind != c.Kind()) {
      add(CheckSeverity::Error, msg::KindCodeMismatch(c.kind));
      return;
    }
    if (c.x < 0 || c.x >= kLcdWidth || c.y < 0 || c.y >= kLcdHeight) {
      add(CheckSeverity::Error, msg::PositionOffPanel(c.x, c.y));
    } else if (!c.IsInsideCanvas()) {
      add(CheckSeverity::Warning, msg::kOutsideCanvas.str());
    }

    // The record as a compile builds it: what it repairs and what it cannot
    // encode.
    DownloadRecord record;
    CompileFlags flags;
    std::vector<FieldRepair> repairs;
    RecordContext context{project_.profile(), flags, repairs};
    c.CalcRecordLength(record);
    c.BuildRecord(record, context);
    for (const FieldRepair& r : repairs) {
      add(CheckSeverity::Warning, msg::ValueRepaired(r.field, r.oldValue, r.newValue));
    }
    CompileTables tables;
    const Status encoded = c.EncodeText(record, tables);
    if (!encoded) add(CheckSeverity::Error, encoded.error());

    if (const auto* text = dynamic_cast<const CChars*>(&c)) {
      const size_t bytes = text->text.size();
      if (encoded && bytes > static_cast<size_t>(CChars::kMaxTextBytes)) {
        add(CheckSeverity::Warning, msg::TextOverPanelLimit(Preview(text->text), bytes, CChars::kMaxTextBytes));
      }
    }
    if (const auto* key = dynamic_cast<const CFunction*>(&c)) {
      constexpr uint8_t kJumpToScreen = 0;
      if (key->Action() == KeyAction::ScreenJump && key->jumpTarget == kJumpToScreen &&
          !project_.FindScreenAnywhere(key->screenNo)) {
        add(CheckSeverity::Warning, msg::KeyJumpNoScreen(key->screenNo));
      }
    }
    if (auto entry = ComponentAddress(project_.profile(), screen, index); entry && WritesReadOnlyArea(*entry)) {
      add(CheckSeverity::Warning, msg::ReadOnlyAreaWritten(entry->area));
    }
  }

  void CheckAlarmList() {
    const CAlarmList& alarms = project_.alarms;
    const auto add = [&](CheckSeverity severity, size_t text, std::string reason) {
      CheckFinding f;
      f.severity = severity;
      f.place = CheckFinding::Place::AlarmList;
      f.alarmText = text;
      f.reason = std::move(reason);
      report_.findings.push_back(std::move(f));
    };
    if (alarms.texts.size() > CAlarmList::kMaxTexts) {
      add(CheckSeverity::Error, 0, msg::AlarmTextsOverLimit(alarms.texts.size()));
    }
    // Each text as the list's record encodes it, so that every text at fault
    // is named, not only the first.
    for (size_t j = 0; j < alarms.texts.size(); ++j) {
      const std::string& text = alarms.texts[j];
      CompileTables tables;
      std::vector<uint8_t> scratch(kMaxEncodedTextBytes);
      if (Status st = TextEncode(tables, scratch, text, 0, 0); !st) {
        add(CheckSeverity::Error, j + 1, st.error());
      } else if (text.size() > CAlarmList::kMaxTextBytes) {
        add(CheckSeverity::Warning, j + 1, msg::TextOverPanelLimit(Preview(text), text.size(), CAlarmList::kMaxTextBytes));
      }
    }
  }

  void CheckSettings() {
    const auto add = [&](CheckSeverity severity, std::string reason) {
      CheckFinding f;
      f.severity = severity;
      f.place = CheckFinding::Place::Settings;
      f.reason = std::move(reason);
      report_.findings.push_back(std::move(f));
    };
    // The header's judgement of the settings needs none of the addresses.
    auto header = BuildImageHeader(project_, ImageHeaderInputs{});
    if (!header) {
      add(CheckSeverity::Error, header.error());
      return;
    }
    const ProjectSettings& s = project_.settings;
    if (header->initialScreenCorrected) {
      add(CheckSeverity::Warning, msg::ValueRepaired("initialScreen", s.initialScreen, header->initialScreen));
    }
    if (header->saverScreenCorrected) {
      add(CheckSeverity::Warning, msg::ValueRepaired("saverScreen", s.saverScreen, header->saverScreen));
    }
    for (const AddressEntry& word : PanelWordAddresses(project_)) {
      if (!WritesReadOnlyArea(word)) continue;
      add(CheckSeverity::Warning,
          msg::PanelWordReadOnly(DescribeOwner(word), word.area + FormatAddress(word.address, word.base)));
    }
  }

  // Only once nothing else stops a compile: the image is then complete, or
  // refused for its size alone.
  void CheckImage() {
    BlankSources sources;
    auto image = CompileImage(project_, sources);
    if (image) {
      report_.imageBytes = image->bytes.size();
      return;
    }
    CheckFinding f;
    f.severity = CheckSeverity::Error;
    f.place = CheckFinding::Place::Image;
    f.reason = image.error();
    report_.findings.push_back(std::move(f));
  }

  // Errors stop a compile, but the user still wants to know how large the
  // image is getting: the size of the project without the parts at fault.
  // Settings at fault leave no header to build, hence no size.
  void SizeWithoutFaults() {
    std::set<size_t> faultyTexts;
    for (const CheckFinding& f : report_.findings) {
      if (f.severity != CheckSeverity::Error) continue;
      if (f.place == CheckFinding::Place::Settings) {
        report_.noImageReason = msg::kNoImageSizeSettings.str();
        return;
      }
      if (f.place == CheckFinding::Place::AlarmList && f.alarmText != 0) faultyTexts.insert(f.alarmText - 1);
    }
    Project part;
    part.SetProtocolCode(project_.protocolCode());
    part.settings = project_.settings;
    part.RefreshProfile();
    part.alarms = project_.alarms;
    part.alarms.texts.clear();
    for (size_t j = 0; j < project_.alarms.texts.size() && part.alarms.texts.size() < CAlarmList::kMaxTexts; ++j) {
      if (!faultyTexts.contains(j)) part.alarms.texts.push_back(project_.alarms.texts[j]);
    }
    for (const CMainView& screen : project_.screens) {
      CMainView& copy = part.screens.emplace_back(screen.number, screen.description);
      copy.upScreen = screen.upScreen;
      copy.downScreen = screen.downScreen;
      for (const auto& c : screen.components) {
        if (copy.components.size() == kMaxScreenComponents) break;
        if (!faultyComponents_.contains(c.get())) copy.components.push_back(c->Clone());
      }
    }
    part.open = true;
    BlankSources sources;
    auto image = CompileImage(part, sources);
    if (!image) {
      report_.noImageReason = msg::NoImageSize(image.error());
      return;
    }
    report_.imageBytes = image->bytes.size();
    report_.imageLeavesOutFaults = true;
  }

  const Project& project_;
  CheckReport report_;
  // Found by address: a project read from a file may not have given its
  // components their identities.
  std::set<const CBase*> faultyComponents_;
};

}  // namespace

size_t CheckReport::Count(CheckSeverity severity) const {
  return static_cast<size_t>(std::count_if(findings.begin(), findings.end(),
                                           [severity](const CheckFinding& f) { return f.severity == severity; }));
}

CheckReport CheckProject(const Project& project) { return CheckRun(project).Run(); }

std::string SummarizeReport(const CheckReport& report) {
  std::string line = report.findings.empty() ? msg::kCheckClean.str()
                                             : msg::CheckSummary(report.Count(CheckSeverity::Error),
                                                                 report.Count(CheckSeverity::Warning));
  if (report.imageBytes) {
    line += "; " + (report.imageLeavesOutFaults ? msg::ImageBytesWithoutFaults(*report.imageBytes)
                                                : msg::ImageBytes(*report.imageBytes));
  } else if (!report.noImageReason.empty()) {
    line += "; " + report.noImageReason;
  }
  return line;
}

std::string DescribePlace(const CheckFinding& f) {
  switch (f.place) {
    case CheckFinding::Place::Component:
      return msg::ComponentPlace(f.screenNumber, f.position, f.kind);
    case CheckFinding::Place::Screen:
      return msg::ScreenTitle(f.screenNumber);
    case CheckFinding::Place::AlarmList:
      return f.alarmText == 0 ? std::string(msg::kAlarmListOwner)
                              : msg::AlarmTextPlace(f.alarmText);
    case CheckFinding::Place::Settings:
      return msg::kInSettings.str();
    case CheckFinding::Place::Image:
      break;
  }
  return {};
}

std::string DescribeFinding(const CheckFinding& f) {
  const std::string place = DescribePlace(f);
  return place.empty() ? f.reason : place + ": " + f.reason;
}

const char* SeverityLabel(CheckSeverity severity) {
  return severity == CheckSeverity::Error ? msg::kSeverityError : msg::kSeverityWarning;
}

}  // namespace pv570
