// Every message has its English twin: the Text constants are checked while
// they are compiled (core/text/Language.h); the messages built from values
// are listed here, each called with sample values, and read in English.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/project/LinkDefaults.h"
#include "core/protocol/ProtocolNames.h"

namespace pv570 {
namespace {

struct Sample {
  const char* name;
  std::function<std::string()> build;
};

// One entry per message function of core/Messages.h, in its order. A
// function missing here fails MessagesListedHere.
const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = {
      {"OpenFileError", [] { return msg::OpenFileError("/p/a.kdp"); }},
      {"WriteFileError", [] { return msg::WriteFileError("/p/a.kdp"); }},
      {"WithReason", [] { return msg::WithReason(msg::WriteFileError("/p/a.kdp"), "No space left on device"); }},
      {"SizeInUnits", [] { return msg::SizeInUnits(16u << 20); }},
      {"FileTooLarge", [] { return msg::FileTooLarge(20000000, 16u << 20); }},
      {"CreateFolderError", [] { return msg::CreateFolderError("/p/q"); }},
      {"OutputIsOpenProject", [] { return msg::OutputIsOpenProject("/p/b.pdf", "/p/a.kdp"); }},
      {"JsonSyntaxError", [] { return msg::JsonSyntaxError(3, 14); }},
      {"JsonNumberTooLarge", [] { return msg::JsonNumberTooLarge(34, 13); }},
      {"JsonVersionUnsupported", [] { return msg::JsonVersionUnsupported(1); }},
      {"JsonFieldMissing", [] { return msg::JsonFieldMissing("screens[0].number"); }},
      {"JsonFieldUnknown", [] { return msg::JsonFieldUnknown("screens[0].colour"); }},
      {"JsonFieldWrongType", [] { return msg::JsonFieldWrongType("settings.password", msg::kJsonInteger); }},
      {"JsonFieldOutOfRange", [] { return msg::JsonFieldOutOfRange("settings.password", "10000", 0, 9999); }},
      {"JsonCharacterNotGbk", [] { return msg::JsonCharacterNotGbk("screens[0].description", "\xF0\x9F\x98\x80"); }},
      {"JsonScreenNumberRepeated", [] { return msg::JsonScreenNumberRepeated("screens[1].number", 2); }},
      {"JsonUnknownClass", [] { return msg::JsonUnknownClass("screens[0].components[1]", "CKnob"); }},
      {"JsonPictureRowsInvalid", [] { return msg::JsonPictureRowsInvalid("screens[0].components[0].rows"); }},
      {"JsonPictureTooLarge", [] { return msg::JsonPictureTooLarge("screens[0].components[0].rows"); }},
      {"JsonPictureMismatch", [] { return msg::JsonPictureMismatch("screens[0].components[0].width"); }},
      {"JsonPictureHeaderInvalid",
       [] { return msg::JsonPictureHeaderInvalid("screens[0].components[0].header", "12 bytes"); }},
      {"FileMissing", [] { return msg::FileMissing("/d/NorvaleP13.dat"); }},
      {"CheckFileExists", [] { return msg::CheckFileExists("/d/NorvaleC.dat"); }},
      {"DriverFileTooShort", [] { return msg::DriverFileTooShort("/d/NorvaleP13.dat"); }},
      {"DriverCountMismatch", [] { return msg::DriverCountMismatch("/d/NorvaleP13.dat", 3, 2); }},
      {"DriverTooLong", [] { return msg::DriverTooLong("/d/NorvaleP13.dat", 2); }},
      {"BitmapTruncated", [] { return msg::BitmapTruncated(1086, 900); }},
      {"PictureHeaderSizeWrong", [] { return msg::PictureHeaderSizeWrong(12); }},
      {"PictureBitsWrong", [] { return msg::PictureBitsWrong(4); }},
      {"PictureCompressed", [] { return msg::PictureCompressed(1); }},
      {"PictureSizeWrong", [] { return msg::PictureSizeWrong(200, 10); }},
      {"PictureDataSizeWrong", [] { return msg::PictureDataSizeWrong(16, 48); }},
      {"DamagedProjectFile", [] { return msg::DamagedProjectFile("the file ends at byte 12"); }},
      {"NotAnImage", [] { return msg::NotAnImage("a.img", msg::ImageShorterThanHeader(12)); }},
      {"ImageShorterThanHeader", [] { return msg::ImageShorterThanHeader(12); }},
      {"ImageTooLong", [] { return msg::ImageTooLong(40000); }},
      {"UnknownKind", [] { return msg::UnknownKind(12); }},
      {"ScreenTableCut", [] { return msg::ScreenTableCut(2, 5); }},
      {"DirectoryCut", [] { return msg::DirectoryCut(3); }},
      {"RecordKindUnknown", [] { return msg::RecordKindUnknown(msg::UnknownKind(12), "0x8100", 3); }},
      {"RecordOutside", [] { return msg::RecordOutside(msg::ComponentKindLabel(2), "0x8100", 3); }},
      {"RegionOutside", [] { return msg::RegionOutside(msg::kRegionScreenTable.str(), "0x8100", "0x8200"); }},
      {"RegionNotWhole", [] { return msg::RegionNotWhole(msg::kRegionScreenTable.str(), 9); }},
      {"ImageEndsElsewhere", [] { return msg::ImageEndsElsewhere("0x8200"); }},
      {"AlarmTextsEndElsewhere", [] { return msg::AlarmTextsEndElsewhere("0x8200", "0x8210"); }},
      {"CharacterNotOnPanel", [] { return msg::CharacterNotOnPanel("\xE2\x82\xAC", "0x80"); }},
      {"TextTooLong", [] { return msg::TextTooLong("Motor speed", 300, 255); }},
      {"TextFieldFull", [] { return msg::TextFieldFull(24); }},
      {"KeyNumberInvalid", [] { return msg::KeyNumberInvalid(99); }},
      {"DynamicTextTooManyRows", [] { return msg::DynamicTextTooManyRows(70, 64); }},
      {"ScreenTitle", [] { return msg::ScreenTitle(3); }},
      {"ScreenExists", [] { return msg::ScreenExists(3); }},
      {"ScreenExistsReplace", [] { return msg::ScreenExistsReplace(3); }},
      {"ConfirmDeleteScreen", [] { return msg::ConfirmDeleteScreen(3); }},
      {"DescriptionTooLong", [] { return msg::DescriptionTooLong(3, 70000, 65534); }},
      {"RecoveryQuestion", [] { return msg::RecoveryQuestion("line.kdp"); }},
      {"RecoveryNotWritten", [] { return msg::RecoveryNotWritten("Read-only file system"); }},
      {"GaugeText", [] { return msg::GaugeText(1234, 32767, 4096); }},
      {"GaugeDetail", [] { return msg::GaugeDetail(1234, 32767, 4096); }},
      {"FontFileWrongSize", [] { return msg::FontFileWrongSize("/d/NorvaleC.dat", 10, 261696); }},
      {"NoChineseGlyph", [] { return msg::NoChineseGlyph(0x81, 0x40); }},
      {"AlarmTextsOverLimit", [] { return msg::AlarmTextsOverLimit(300); }},
      {"AlarmListTooLong", [] { return msg::AlarmListTooLong(300); }},
      {"ComponentKindLabel",
       [] {
         std::string all;
         for (int kind = 0; kind <= 9; ++kind) all += std::string(msg::ComponentKindLabel(kind)) + ";";
         return all;
       }},
      {"ComponentPlace", [] { return msg::ComponentPlace(1, 2, 2); }},
      {"InComponent", [] { return msg::InComponent(1, 2, 2, msg::kRegisterError.str()); }},
      {"InAlarmList", [] { return msg::InAlarmList(msg::AlarmTextsOverLimit(300)); }},
      {"ComponentsOverLimit", [] { return msg::ComponentsOverLimit(256); }},
      {"TooManyComponents", [] { return msg::TooManyComponents(4, 256); }},
      {"KindCodeMismatch", [] { return msg::KindCodeMismatch(9); }},
      {"PasswordOutOfRange", [] { return msg::PasswordOutOfRange(12345); }},
      {"SaverTimeOutOfRange", [] { return msg::SaverTimeOutOfRange(11); }},
      {"SettingIndexOutOfRange",
       [] { return msg::SettingIndexOutOfRange("baudIndex", 9, 5) + msg::SettingIndexOutOfRange("baudIndex", 0, 0); }},
      {"PositionOffPanel", [] { return msg::PositionOffPanel(200, -1); }},
      {"ValueRepaired", [] { return msg::ValueRepaired("inputHigh", 10, 100); }},
      {"SettingRepaired", [] { return msg::SettingRepaired("initialScreen", 7, 1); }},
      {"AlarmTextPlace", [] { return msg::AlarmTextPlace(3); }},
      {"TextOverPanelLimit", [] { return msg::TextOverPanelLimit("Motor speed", 30, 24); }},
      {"KeyJumpNoScreen", [] { return msg::KeyJumpNoScreen(9); }},
      {"UpScreenMissing", [] { return msg::UpScreenMissing(9); }},
      {"DownScreenMissing", [] { return msg::DownScreenMissing(9); }},
      {"ImageBytesWithoutFaults", [] { return msg::ImageBytesWithoutFaults(1234); }},
      {"NoImageSize", [] { return msg::NoImageSize(msg::ImageTooLong(40000)); }},
      {"ImageBytes", [] { return msg::ImageBytes(1234); }},
      {"CheckSummary", [] { return msg::CheckSummary(1, 2) + msg::CheckSummary(2, 1); }},
      {"DriverGoesFirst", [] { return msg::DriverGoesFirst(4096); }},
      {"NoAnswerGivingUpAfter", [] { return msg::NoAnswerGivingUpAfter("60"); }},
      {"NoAnswerWithin", [] { return msg::NoAnswerWithin("60"); }},
      {"WaitOutOfRange", [] { return msg::WaitOutOfRange("-1"); }},
      {"DownloadDone", [] { return msg::DownloadDone(1234); }},
      {"PortOpenError", [] { return msg::PortOpenError("/dev/ttyUSB0"); }},
      {"PortIoError", [] { return msg::PortIoError("/dev/ttyUSB0"); }},
      {"LinkConfigError", [] { return msg::LinkConfigError("/d/link.conf", 3, "perm = 1,2"); }},
      {"FileExists", [] { return msg::FileExists("a.kdp"); }},
      {"ImportTargetExists", [] { return msg::ImportTargetExists("a.kdp"); }},
      {"ImportReplaceQuestion", [] { return msg::ImportReplaceQuestion("a.kdp"); }},
      {"ImportDoneAt", [] { return msg::ImportDoneAt("/p/a.kdp"); }},
      {"OutputIsInput", [] { return msg::OutputIsInput("b.kdp", "a.kdp"); }},
      {"ReplaceNeedsForce", [] { return msg::ReplaceNeedsForce("a.kdp"); }},
      {"UnknownCommand", [] { return msg::UnknownCommand("bogus", "new, info"); }},
      {"MissingCommand", [] { return msg::MissingCommand("new, info"); }},
      {"FolderNotWritable", [] { return msg::FolderNotWritable("/p"); }},
      {"CliWarning", [] { return msg::CliWarning(msg::kLimitWarning.str()); }},
      {"Wrote", [] { return msg::Wrote("out.png"); }},
      {"ProjectCreated", [] { return msg::ProjectCreated("a.kdp", 3, "Modbus RTU"); }},
      {"CompileSummary", [] { return msg::CompileSummary("a.img", 3, 21, 4, 7, 20, 23, 4321, "13.2", 32767); }},
      {"InfoMinutes", [] { return msg::InfoMinutes(5); }},
      {"InfoBytes", [] { return msg::InfoBytes(48); }},
      {"InfoCount", [] { return msg::InfoCount(3, msg::kInfoComponents.str()); }},
      {"InfoImageSize", [] { return msg::InfoImageSize(4321, "13.2", 32768); }},
      {"InfoRecordAt", [] { return msg::InfoRecordAt(msg::ComponentKindLabel(2), "0x8100"); }},
      {"InfoMoreProblems", [] { return msg::InfoMoreProblems(7); }},
      {"NoSuchScreen", [] { return msg::NoSuchScreen(9); }},
      {"TraceFileError", [] { return msg::TraceFileError("/p/trace.txt"); }},
      {"Sending", [] { return msg::Sending(4321, "/dev/ttyUSB0"); }},
      {"PanelHardwareVersion", [] { return msg::PanelHardwareVersion(2); }},
      {"StatusRegister", [] { return msg::StatusRegister("D100"); }},
      {"EditTargetMissing", [] { return msg::EditTargetMissing(); }},
      {"EditPositionError", [] { return msg::EditPositionError(5, 3); }},
      {"SaveChanges", [] { return msg::SaveChanges("line.kdp"); }},
      {"LoadError", [] { return msg::LoadError(msg::kNotProjectFile.str()); }},
      {"WindowTextsMissing", [] { return msg::WindowTextsMissing("/usr/share/qt6/translations/qtbase_zh_CN.qm"); }},
      // The project's document.
      {"DocProtocolValue", [] { return msg::DocProtocolValue(3, "Modbus RTU"); }},
      {"DocProjectCounts", [] { return msg::DocProjectCounts(3, 21, 4); }},
      {"DocUnknownChoice", [] { return msg::DocUnknownChoice(9); }},
      {"DocSaverAfter", [] { return msg::DocSaverAfter(5); }},
      {"DocSaverShowScreen", [] { return msg::DocSaverShowScreen(2); }},
      {"DocStation", [] { return msg::DocStation(1); }},
      {"DocPageOf", [] { return msg::DocPageOf(2, 5); }},
      {"DocScreenHeading", [] { return msg::DocScreenHeading(1, "Main"); }},
      {"DocDigits", [] { return msg::DocDigits(5, 1); }},
      {"DocInputRange", [] { return msg::DocInputRange("0", "100"); }},
      {"DocEngineeringRange", [] { return msg::DocEngineeringRange("0.0", "10.0"); }},
      {"DocRegisterCount", [] { return msg::DocRegisterCount(2); }},
      {"DocBit", [] { return msg::DocBit("3"); }},
      {"DocKey", [] { return msg::DocKey("ENT"); }},
      {"DocJumpToScreen", [] { return msg::DocJumpToScreen(4); }},
      {"DocWriteValue", [] { return msg::DocWriteValue("500"); }},
      {"DocDots", [] { return msg::DocDots(16, 48); }},
      {"DocScale", [] { return msg::DocScale("0", "1000"); }},
      {"DocSamples", [] { return msg::DocSamples(60, 2); }},
      {"DocDynamicRow", [] { return msg::DocDynamicRow("1", "Run"); }},
      {"DocAlarmStart", [] { return msg::DocAlarmStart(1, "M100"); }},
      // The virtual panel's reading of an image.
      {"PanelImageTooShort", [] { return msg::PanelImageTooShort(20); }},
      {"PanelImageScreen", [] { return msg::PanelImageScreen(2); }},
      {"PanelImageComponent", [] { return msg::PanelImageComponent(2, 3); }},
      {"PanelImageAddress", [] { return msg::PanelImageAddress(msg::PanelImageScreen(2), 0x9000); }},
      {"PanelImageGlyphCode", [] { return msg::PanelImageGlyphCode(msg::PanelImageScreen(2), 77); }},
      {"PanelImageKind", [] { return msg::PanelImageKind(msg::PanelImageComponent(2, 3), 9); }},
  };
  return samples;
}

// Restores the language the other tests expect.
class InEnglish : public ::testing::Test {
 protected:
  void SetUp() override { SetMessageLanguage(Language::English); }
  void TearDown() override { SetMessageLanguage(Language::Chinese); }
};

TEST_F(InEnglish, EveryMessageFunctionReadsInEnglish) {
  for (const Sample& s : Samples()) {
    const std::string text = s.build();
    EXPECT_TRUE(IsEnglishText(text)) << s.name << ": " << text;
  }
}

TEST_F(InEnglish, ValuesSurviveTheTranslation) {
  EXPECT_EQ(msg::ScreenTitle(3), "Screen 3");
  EXPECT_EQ(msg::CheckSummary(1, 2), "1 error, 2 warnings");
  EXPECT_EQ(msg::InComponent(1, 2, 2, msg::kRegisterError.str()), "Screen 1, component 2 (Register): Register error");
  EXPECT_EQ(msg::ReplaceNeedsForce("a.kdp"), "File a.kdp already exists! (add --force to replace it)");
  EXPECT_EQ(msg::NoChineseGlyph(0x81, 0x40), "The font has no glyph for character 0x8140!");
  EXPECT_STREQ(msg::kImageTooLarge, "The screen data exceed the panel's capacity!");
  EXPECT_STREQ(msg::kAccessRead, "Read");
  EXPECT_EQ(std::string("pv570: ") + msg::kLinkFailed, "pv570: The transfer failed!!!");
}

// Lists and names shown beside the messages: the link settings' choices
// and the protocol names. The Chinese protocol name stays the stored one.
TEST_F(InEnglish, ChoicesAndProtocolNamesFollowTheLanguage) {
  EXPECT_EQ(DataBitsOptions()[1], "8 bits");
  EXPECT_EQ(ParityOptions()[2], "Even");
  EXPECT_EQ(ProtocolShownName(14), "Free");
  EXPECT_EQ(ProtocolName(14), "自由机型");
  const auto english = StopBitsOptions();
  SetMessageLanguage(Language::Chinese);
  EXPECT_EQ(StopBitsOptions()[1], "2位");
  EXPECT_EQ(english[1], "2 bits") << "a list handed out stays valid";
  EXPECT_EQ(ProtocolShownName(14), "自由机型");
}

TEST(Messages, ChineseUntilEnglishIsChosen) {
  EXPECT_EQ(msg::ScreenTitle(3), "3号画面");
  EXPECT_STREQ(msg::kImageTooLarge, "画面数据容量超过上限！");
  EXPECT_STREQ(msg::kImageTooLarge.en, "The screen data exceed the panel's capacity!");
}

// The list above must not fall behind the table.
TEST(Messages, MessagesListedHere) {
  std::ifstream header(std::string(PV570_SOURCE_DIR) + "/src/core/Messages.h");
  ASSERT_TRUE(header) << "core/Messages.h not found";
  std::stringstream content;
  content << header.rdbuf();
  const std::string text = content.str();
  std::set<std::string> listed;
  for (const Sample& s : Samples()) listed.insert(s.name);
  const std::regex function(R"(\ninline (?:std::string|const char\*) (\w+)\()");
  size_t found = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), function), end; it != end; ++it) {
    ++found;
    EXPECT_TRUE(listed.count((*it)[1].str())) << (*it)[1].str() << " has no sample in this test";
  }
  EXPECT_GT(found, 0u) << "the pattern no longer finds the message functions";
}

TEST(Messages, EnglishTextCheck) {
  struct Case {
    const char* text;
    bool english;
  };
  const Case cases[] = {
      {"Screen 3", true},
      {"The text “Motor” has 30 bytes…", true},  // typographic signs are not Chinese
      {"", false},
      {"3号画面", false},
      {"Screen 3 (画面)", false},
      {"Position (1, 2)：", false},  // a full-width colon
      {"\xE3\x80\x82", false},       // the ideographic full stop
  };
  for (const Case& c : cases) EXPECT_EQ(IsEnglishText(c.text), c.english) << c.text;
}

}  // namespace
}  // namespace pv570
