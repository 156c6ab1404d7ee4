// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/image/ImageCompiler.h"

#include <utility>

#include "core/components/CDynamic.h"
#include "core/components/ComponentMessages.h"
#include "core/components/Geometry.h"
#include "core/components/ComponentClassKind.h"
#include "core/datafiles/Glyphs.h"
#include "core/image/CompileMessages.h"
#include "core/image/ImageHeader.h"
#include "core/image/ImageLayout.h"
#include "core/datafiles/KeySymbolGlyphs.h"

namespace pv570 {
namespace {

void Append16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

template <size_t N>
void AppendGlyph(std::vector<uint8_t>& out, const std::array<uint8_t, N>& glyph) {
  out.insert(out.end(), glyph.begin(), glyph.end());
}

// Image offset of a panel address.
size_t OffsetOf(uint16_t address) { return static_cast<size_t>(address) - kImageBaseAddress; }

// One compile: the tables and everything built from them.
class CompileRun {
 public:
  CompileRun(const Project& project, CompileSources& sources) : project_(project), sources_(sources) {
    records_.reserve(project.screens.size());
    for (const CMainView& screen : project.screens) records_.emplace_back(screen.components.size());
  }

  Result<CompiledImage> Run() {
    if (Status st = Encode(); !st) return Error{st.error()};
    if (Status st = ReadGlyphs(); !st) return Error{st.error()};
    Relocate();
    AssignAddresses();
    auto driver = sources_.Driver(project_.protocolCode());
    if (!driver) return Error{driver.error()};
    auto header = BuildImageHeader(project_, HeaderInputs(driver->version));
    if (!header) return Error{header.error()};
    std::vector<uint8_t> image = AssembleScreenData(header->bytes);
    // Checked before the alarm list too, so a record that is not as long as
    // it said cannot hide behind an alarm list that is off the other way.
    const bool alarmListInPlace = image.size() == OffsetOf(alarmListAddress_);
    if (AlarmListPresent()) CAlarmList::AppendRecords(alarmRecords_, image);
    if (image.size() >= kImageCapacity) return Error{msg::kImageTooLarge.str()};
    if (!alarmListInPlace || image.size() != OffsetOf(endAddress_)) return Error{msg::kImageAddressMismatch.str()};

    CompiledImage result;
    result.bytes = std::move(image);
    result.limitWarning = flags_.limitWarning;
    result.passwordUsed = flags_.passwordUsed;
    result.driver = std::move(*driver);
    result.repairs = std::move(repairs_);
    AddSettingRepairs(*header, result.repairs);
    result.summary = Summary(*header);
    return result;
  }

 private:
  // One screen's components (list positions) in directory and record order.
  struct ScreenOrder {
    std::vector<size_t> components;
  };

  bool AlarmListPresent() const { return project_.alarms.HasTexts(); }
  uint16_t LampCodes() const { return lamps_ ? kLampCodeCount : 0; }
  // Codes before the first Chinese glyph, and before the first key symbol.
  uint16_t TextBase() const { return static_cast<uint16_t>(LampCodes() + tables_.imageList.size()); }
  uint16_t KeyBase() const { return LampCodes(); }

  // Step 1.
  Status Encode() {
    for (size_t s = 0; s < project_.screens.size(); ++s) {
      const CMainView& screen = project_.screens[s];
      if (screen.components.size() > kMaxScreenComponents) {
        return Error{msg::TooManyComponents(screen.number, screen.components.size())};
      }
      NumberTrends(screen, records_[s]);
      for (size_t i = 0; i < screen.components.size(); ++i) {
        const CBase& c = *screen.components[i];
        const auto classKind = ClassKind(c);
        if (!classKind || *classKind != c.Kind()) {
          return Error{msg::InComponent(screen.number, i + 1, classKind ? int(*classKind) : 0,
                                        msg::KindCodeMismatch(c.kind))};
        }
        // The record holds each coordinate in one byte: a position off the
        // panel would come out as another one.
        if (c.x < 0 || c.x >= kLcdWidth || c.y < 0 || c.y >= kLcdHeight) {
          return Error{msg::InComponent(screen.number, i + 1, c.kind, msg::PositionOffPanel(c.x, c.y))};
        }
        DownloadRecord& out = records_[s][i];
        std::vector<FieldRepair> repairs;
        RecordContext context{project_.profile(), flags_, repairs};
        c.CalcRecordLength(out);
        c.BuildRecord(out, context);
        for (const FieldRepair& r : repairs) {
          repairs_.push_back({CompileRepair::Target::Component, screen.number, screen.id, i + 1, c.kind, c.id,
                              r.field, r.oldValue, r.newValue});
        }
        if (Status st = c.EncodeText(out, tables_); !st) {
          return Error{msg::InComponent(screen.number, i + 1, c.kind, st.error())};
        }
        if (c.Kind() == ComponentKind::Light) lamps_ = true;
      }
    }
    if (AlarmListPresent()) {
      const CAlarmList& alarms = project_.alarms;
      if (alarms.texts.size() > CAlarmList::kMaxTexts) return Error{msg::AlarmListTooLong(alarms.texts.size())};
      // Every component is encoded, so the glyphs in front of the Chinese
      // ones are counted: the alarm texts take their final codes at once.
      if (Status st = alarms.BuildRecords(alarmRecords_, tables_, TextBase(), project_.profile()); !st) {
        return Error{msg::InAlarmList(st.error())};
      }
    }
    return Status::Ok();
  }

  // Each trend learns its place among the trends of its screen.
  static void NumberTrends(const CMainView& screen, std::vector<DownloadRecord>& records) {
    std::vector<size_t> trends;
    for (size_t i = 0; i < screen.components.size(); ++i) {
      if (screen.components[i]->Kind() == ComponentKind::Trend) trends.push_back(i);
    }
    for (size_t k = 0; k < trends.size(); ++k) {
      records[trends[k]].trendIndex = static_cast<uint8_t>(k);
      records[trends[k]].trendCount = static_cast<uint8_t>(trends.size());
    }
  }

  // Step 2, the glyphs: all 32-byte glyphs share one code space (lamps, key
  // symbols, Chinese), the ASCII glyphs have their own.
  Status ReadGlyphs() {
    auto fonts = sources_.Fonts();
    if (!fonts) return Error{fonts.error()};
    if (lamps_) {
      for (const WideGlyph& lamp : kLampGlyphs) AppendGlyph(wideGlyphs_, lamp);
    }
    for (uint8_t number : tables_.imageList) {
      const auto glyph = KeySymbolGlyph(number);
      if (!glyph) return Error{msg::KeyNumberInvalid(number)};
      AppendGlyph(wideGlyphs_, *glyph);
    }
    for (const auto& character : tables_.chinese) {
      auto glyph = (*fonts)->ReadChineseGlyph(character[0], character[1]);
      if (!glyph) return Error{glyph.error()};
      AppendGlyph(wideGlyphs_, *glyph);
    }
    for (uint8_t c : tables_.ascii) AppendGlyph(asciiGlyphs_, (*fonts)->ReadAsciiGlyph(c));
    return Status::Ok();
  }

  // Step 2, the codes: texts were encoded with base 0 and keys by their
  // place in the image list; the glyphs in front of them move them on.
  // Pictures take their data addresses, one after the other.
  void Relocate() {
    uint16_t pictureAddress = static_cast<uint16_t>(kImageDataAddress + wideGlyphs_.size() + asciiGlyphs_.size());
    for (size_t s = 0; s < project_.screens.size(); ++s) {
      const CMainView& screen = project_.screens[s];
      for (size_t i = 0; i < screen.components.size(); ++i) {
        const CBase& c = *screen.components[i];
        DownloadRecord& out = records_[s][i];
        switch (c.Kind()) {
          case ComponentKind::Text:
          case ComponentKind::DynamicText: {
            uint16_t base = TextBase();
            c.RelocateText(out, base);
            break;
          }
          case ComponentKind::FunctionKey: {
            uint16_t base = KeyBase();
            c.RelocateText(out, base);
            break;
          }
          case ComponentKind::Picture:
            c.RelocateText(out, pictureAddress);
            break;
          default:
            break;
        }
      }
    }
  }

  // Step 3. Addresses are 16 bits and wrap in an image too large for the
  // panel; such an image is refused before anything looks at them.
  void AssignAddresses() {
    asciiGlyphAddress_ = static_cast<uint16_t>(kImageDataAddress + wideGlyphs_.size());
    screenTableAddress_ = static_cast<uint16_t>(asciiGlyphAddress_ + asciiGlyphs_.size() +
                                                tables_.pictureData.size());
    uint16_t running =
        static_cast<uint16_t>(screenTableAddress_ + kScreenEntrySize * project_.screens.size());
    for (const CMainView& screen : project_.screens) {
      Append16(screenTable_, screen.number);
      screenTable_.push_back(static_cast<uint8_t>(screen.components.size()));
      Append16(screenTable_, screen.upScreen);
      Append16(screenTable_, screen.downScreen);
      Append16(screenTable_, running);
      running = static_cast<uint16_t>(running + kDirectoryEntrySize * screen.components.size());
    }
    for (size_t s = 0; s < project_.screens.size(); ++s) {
      const CMainView& screen = project_.screens[s];
      orders_.push_back(OrderOf(screen));
      for (size_t i : orders_.back().components) {
        screen.components[i]->AppendDirectoryEntry(records_[s][i], directory_, running);
      }
    }
    for (size_t s = 0; s < project_.screens.size(); ++s) {
      const CMainView& screen = project_.screens[s];
      for (size_t i = 0; i < screen.components.size(); ++i) {
        if (const auto* dynamic = dynamic_cast<const CDynamic*>(screen.components[i].get())) {
          dynamic->FillTextOffsets(records_[s][i], running);
        }
      }
    }
    alarmListAddress_ = running;
    if (AlarmListPresent()) project_.alarms.AssignOffsets(alarmRecords_, running);
    endAddress_ = running;
  }

  // The screen's components other than registers in list order, then its
  // registers by row and column (the panel's input order).
  static ScreenOrder OrderOf(const CMainView& screen) {
    ScreenOrder order;
    std::vector<uint8_t> sortKeys;
    for (size_t i = 0; i < screen.components.size(); ++i) {
      const CBase& c = *screen.components[i];
      if (c.Kind() == ComponentKind::Register) {
        c.AppendSortKey(sortKeys, static_cast<uint8_t>(i));  // at most 255 components: i fits
      } else {
        order.components.push_back(i);
      }
    }
    SortByRowColumn(sortKeys);  // whole triples by construction
    for (uint8_t index : sortKeys) order.components.push_back(index);
    return order;
  }

  ImageHeaderInputs HeaderInputs(uint8_t driverVersion) const {
    ImageHeaderInputs in;
    in.screenTableAddress = screenTableAddress_;
    in.alarmListAddress = alarmListAddress_;
    in.asciiGlyphAddress = asciiGlyphAddress_;
    in.driverVersion = driverVersion;
    in.alarmListPresent = AlarmListPresent();
    in.passwordUsed = flags_.passwordUsed;
    return in;
  }

  // Step 5, in the order of the image layout, up to the alarm list.
  std::vector<uint8_t> AssembleScreenData(const ImageHeaderBytes& header) {
    std::vector<uint8_t> image(header.begin(), header.end());
    image.insert(image.end(), wideGlyphs_.begin(), wideGlyphs_.end());
    image.insert(image.end(), asciiGlyphs_.begin(), asciiGlyphs_.end());
    image.insert(image.end(), tables_.pictureData.begin(), tables_.pictureData.end());
    image.insert(image.end(), screenTable_.begin(), screenTable_.end());
    image.insert(image.end(), directory_.begin(), directory_.end());
    for (size_t s = 0; s < orders_.size(); ++s) {
      const CMainView& screen = project_.screens[s];
      for (size_t i : orders_[s].components) {
        const DownloadRecord& built = records_[s][i];
        CBase::AppendRecord(built, image);
        if (const auto* dynamic = dynamic_cast<const CDynamic*>(screen.components[i].get())) {
          dynamic->AppendTextBlock(built, dynamicTexts_);
        }
      }
    }
    image.insert(image.end(), dynamicTexts_.begin(), dynamicTexts_.end());
    return image;
  }

  CompileSummary Summary(const ImageHeaderResult& header) const {
    CompileSummary s;
    s.screens = project_.screens.size();
    s.components = project_.ComponentCount();
    s.lampGlyphs = LampCodes();
    s.keyGlyphs = tables_.imageList.size();
    s.chineseGlyphs = tables_.chinese.size();
    s.asciiGlyphs = tables_.ascii.size();
    s.pictureBytes = tables_.pictureData.size();
    s.dynamicTextBytes = dynamicTexts_.size();
    s.alarmTexts = AlarmListPresent() ? project_.alarms.texts.size() : 0;
    s.initialScreenCorrected = header.initialScreenCorrected;
    s.saverScreenCorrected = header.saverScreenCorrected;
    return s;
  }

  // The start-up and saver screens as sent, where they differ from the
  // settings.
  void AddSettingRepairs(const ImageHeaderResult& header, std::vector<CompileRepair>& repairs) const {
    const ProjectSettings& s = project_.settings;
    const auto add = [&repairs](const char* field, uint16_t oldValue, uint16_t newValue) {
      CompileRepair r;
      r.target = CompileRepair::Target::Settings;
      r.field = field;
      r.oldValue = oldValue;
      r.newValue = newValue;
      repairs.push_back(std::move(r));
    };
    if (header.initialScreenCorrected) add("initialScreen", s.initialScreen, header.initialScreen);
    if (header.saverScreenCorrected) add("saverScreen", s.saverScreen, header.saverScreen);
  }

  const Project& project_;
  CompileSources& sources_;
  CompileTables tables_;
  CompileFlags flags_;
  // One record per component, [screen][position in its list].
  std::vector<std::vector<DownloadRecord>> records_;
  AlarmRecords alarmRecords_;
  std::vector<CompileRepair> repairs_;
  bool lamps_ = false;
  std::vector<uint8_t> wideGlyphs_;  // lamps, key symbols, Chinese
  std::vector<uint8_t> asciiGlyphs_;
  std::vector<uint8_t> screenTable_;
  std::vector<uint8_t> directory_;
  std::vector<uint8_t> dynamicTexts_;
  std::vector<ScreenOrder> orders_;
  uint16_t asciiGlyphAddress_ = 0;
  uint16_t screenTableAddress_ = 0;
  uint16_t alarmListAddress_ = 0;
  uint16_t endAddress_ = 0;
};

}  // namespace

std::string DescribeRepair(const CompileRepair& r) {
  if (r.target == CompileRepair::Target::Settings) return msg::SettingRepaired(r.field, r.oldValue, r.newValue);
  return msg::InComponent(r.screenNumber, r.position, r.kind, msg::ValueRepaired(r.field, r.oldValue, r.newValue));
}

Result<CompiledImage> CompileImage(const Project& project, CompileSources& sources) {
  return CompileRun(project, sources).Run();
}

}  // namespace pv570
