#include "core/image/ImageCompiler.h"

#include <utility>

#include "core/Messages.h"
#include "core/components/CDynamic.h"
#include "core/components/CTide.h"
#include "core/components/ComponentClassKind.h"
#include "core/datafiles/Glyphs.h"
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

// Drops every record the project's components hold, however the run ends:
// the image carries all of it, and a stale record must never be taken for
// a fresh one.
class RecordsReleaser {
 public:
  explicit RecordsReleaser(Project& project) : project_(project) { Release(); }
  ~RecordsReleaser() { Release(); }
  RecordsReleaser(const RecordsReleaser&) = delete;
  RecordsReleaser& operator=(const RecordsReleaser&) = delete;

 private:
  void Release() {
    for (CMainView& screen : project_.screens) {
      for (auto& component : screen.components) component->FreeRecord();
    }
    project_.alarms.FreeRecords();
  }
  Project& project_;
};

// One compile: the tables and everything built from them.
class CompileRun {
 public:
  CompileRun(Project& project, CompileSources& sources) : project_(project), sources_(sources) {}

  Result<CompiledImage> Run() {
    if (Status st = Encode(); !st) return Error{st.error()};
    if (Status st = ReadGlyphs(); !st) return Error{st.error()};
    Relocate();
    AssignAddresses();
    auto driver = sources_.Driver(project_.protocolCode);
    if (!driver) return Error{driver.error()};
    auto header = BuildImageHeader(project_, HeaderInputs(driver->version));
    if (!header) return Error{header.error()};
    std::vector<uint8_t> image = AssembleScreenData(header->bytes);
    // Checked before the alarm list too, so a record that is not as long as
    // it said cannot hide behind an alarm list that is off the other way.
    const bool alarmListInPlace = image.size() == OffsetOf(alarmListAddress_);
    if (AlarmListPresent()) project_.alarms.AppendRecords(image);
    if (image.size() >= kImageCapacity) return Error{msg::kImageTooLarge};
    if (!alarmListInPlace || image.size() != OffsetOf(endAddress_)) return Error{msg::kImageAddressMismatch};

    CompiledImage result;
    result.bytes = std::move(image);
    result.limitWarning = flags_.limitWarning;
    result.passwordUsed = flags_.passwordUsed;
    result.driver = std::move(*driver);
    result.summary = Summary(*header);
    return result;
  }

 private:
  // One screen's components in directory and record order.
  struct ScreenOrder {
    std::vector<CBase*> components;
  };

  bool AlarmListPresent() const { return project_.alarms.HasTexts(); }
  uint16_t LampCodes() const { return lamps_ ? kLampCodeCount : 0; }
  // Codes before the first Chinese glyph, and before the first key symbol.
  uint16_t TextBase() const { return static_cast<uint16_t>(LampCodes() + tables_.imageList.size()); }
  uint16_t KeyBase() const { return LampCodes(); }

  // Step 2.
  Status Encode() {
    for (CMainView& screen : project_.screens) {
      if (screen.components.size() > kMaxScreenComponents) {
        return Error{msg::TooManyComponents(screen.number, screen.components.size())};
      }
      NumberTrends(screen);
      for (size_t i = 0; i < screen.components.size(); ++i) {
        CBase& c = *screen.components[i];
        const auto classKind = ClassKind(c);
        if (!classKind || *classKind != c.Kind()) {
          return Error{msg::InComponent(screen.number, i + 1, classKind ? int(*classKind) : 0,
                                        msg::KindCodeMismatch(c.kind))};
        }
        c.CalcRecordLength();
        RecordContext context{project_.profile, flags_};
        c.BuildRecord(context);
        if (Status st = c.EncodeText(tables_); !st) {
          return Error{msg::InComponent(screen.number, i + 1, c.kind, st.error())};
        }
        if (c.Kind() == ComponentKind::Light) lamps_ = true;
      }
    }
    if (AlarmListPresent()) {
      CAlarmList& alarms = project_.alarms;
      if (alarms.texts.size() > CAlarmList::kMaxTexts) return Error{msg::AlarmListTooLong(alarms.texts.size())};
      alarms.CalcSizes();
      // Every component is encoded, so the glyphs in front of the Chinese
      // ones are counted: the alarm texts take their final codes at once.
      if (Status st = alarms.BuildRecords(tables_, TextBase(), project_.profile); !st) {
        return Error{msg::InAlarmList(st.error())};
      }
    }
    return Status::Ok();
  }

  // Each trend learns its place among the trends of its screen.
  static void NumberTrends(CMainView& screen) {
    std::vector<CTide*> trends;
    for (auto& c : screen.components) {
      if (auto* trend = dynamic_cast<CTide*>(c.get())) trends.push_back(trend);
    }
    for (size_t i = 0; i < trends.size(); ++i) {
      trends[i]->trendIndex = static_cast<uint8_t>(i);
      trends[i]->trendCount = static_cast<uint8_t>(trends.size());
    }
  }

  // Step 3, the glyphs: all 32-byte glyphs share one code space (lamps, key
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

  // Step 3, the codes: texts were encoded with base 0 and keys by their
  // place in the image list; the glyphs in front of them move them on.
  // Pictures take their data addresses, one after the other.
  void Relocate() {
    uint16_t pictureAddress = static_cast<uint16_t>(kImageDataAddress + wideGlyphs_.size() + asciiGlyphs_.size());
    for (CMainView& screen : project_.screens) {
      for (auto& c : screen.components) {
        switch (c->Kind()) {
          case ComponentKind::Text:
          case ComponentKind::DynamicText: {
            uint16_t base = TextBase();
            c->RelocateText(base);
            break;
          }
          case ComponentKind::FunctionKey: {
            uint16_t base = KeyBase();
            c->RelocateText(base);
            break;
          }
          case ComponentKind::Picture:
            c->RelocateText(pictureAddress);
            break;
          default:
            break;
        }
      }
    }
  }

  // Step 4. Addresses are 16 bits and wrap in an image too large for the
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
    for (CMainView& screen : project_.screens) {
      orders_.push_back(OrderOf(screen));
      for (CBase* c : orders_.back().components) c->AppendDirectoryEntry(directory_, running);
    }
    for (CMainView& screen : project_.screens) {
      for (auto& c : screen.components) {
        if (auto* dynamic = dynamic_cast<CDynamic*>(c.get())) dynamic->FillTextOffsets(running);
      }
    }
    alarmListAddress_ = running;
    if (AlarmListPresent()) project_.alarms.AssignOffsets(running);
    endAddress_ = running;
  }

  // The screen's components other than registers in list order, then its
  // registers by row and column (the panel's input order).
  static ScreenOrder OrderOf(CMainView& screen) {
    ScreenOrder order;
    std::vector<uint8_t> sortKeys;
    for (size_t i = 0; i < screen.components.size(); ++i) {
      CBase& c = *screen.components[i];
      if (c.Kind() == ComponentKind::Register) {
        c.AppendSortKey(sortKeys, static_cast<uint8_t>(i));  // at most 255 components: i fits
      } else {
        order.components.push_back(&c);
      }
    }
    SortByRowColumn(sortKeys);  // whole triples by construction
    for (uint8_t index : sortKeys) order.components.push_back(screen.components[index].get());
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

  // Step 6, in the order of the image layout, up to the alarm list.
  std::vector<uint8_t> AssembleScreenData(const ImageHeaderBytes& header) {
    std::vector<uint8_t> image(header.begin(), header.end());
    image.insert(image.end(), wideGlyphs_.begin(), wideGlyphs_.end());
    image.insert(image.end(), asciiGlyphs_.begin(), asciiGlyphs_.end());
    image.insert(image.end(), tables_.pictureData.begin(), tables_.pictureData.end());
    image.insert(image.end(), screenTable_.begin(), screenTable_.end());
    image.insert(image.end(), directory_.begin(), directory_.end());
    for (const ScreenOrder& order : orders_) {
      for (const CBase* c : order.components) {
        c->AppendRecord(image);
        if (const auto* dynamic = dynamic_cast<const CDynamic*>(c)) dynamic->AppendTextBlock(dynamicTexts_);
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

  Project& project_;
  CompileSources& sources_;
  CompileTables tables_;
  CompileFlags flags_;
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

Result<CompiledImage> CompileImage(Project& project, CompileSources& sources) {
  RecordsReleaser releaser(project);
  return CompileRun(project, sources).Run();
}

}  // namespace pv570
