// SPDX-License-Identifier: GPL-3.0-or-later
// Every message has its English twin: the Text constants are checked while
// they are compiled (core/text/Language.h); the messages built from values
// are listed here, each called with sample values, and read in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ask/EditorMessages.h"
#include "cli/CliMessages.h"
#include "cli/InfoMessages.h"
#include "core/archive/JsonMessages.h"
#include "core/check/AddressListMessages.h"
#include "core/check/CheckMessages.h"
#include "core/components/ComponentMessages.h"
#include "core/datafiles/DataFileMessages.h"
#include "core/files/FileMessages.h"
#include "core/forms/FormMessages.h"
#include "core/image/CompileMessages.h"
#include "core/image/ImageMapMessages.h"
#include "core/legacy/ImportMessages.h"
#include "core/link/LinkMessages.h"
#include "core/project/LinkDefaults.h"
#include "core/project/ProjectMessages.h"
#include "core/protocol/ProtocolNames.h"
#include "core/serial/SerialMessages.h"
#include "core/simulator/SimulatorMessages.h"
#include "core/find/FindMessages.h"
#include "core/find/PanelPointMessages.h"
#include "core/modbus/ModbusMessages.h"
#include "panel/PanelMessages.h"
#include "language/LanguageMessages.h"
#include "render/DocMessages.h"

namespace pv570 {
namespace {

// One entry per message function. MessagesListedHere compares name with the function names found
// in the headers, so it must match the function's spelling exactly.
struct Sample {
  const char* name;
  // Called again under each language, since a message takes its words from the language set at the
  // moment it is built.
  std::function<std::string()> build;
  // Searched with find in both the Chinese and the English result. An empty list leaves only the
  // language checks for that message.
  std::vector<std::string> names;  // what the message must name in either language
};

// One entry per message function of the message headers. A
// function missing here fails MessagesListedHere.
const std::vector<Sample>& Samples() {
  // Built once, on the first call, and shared by all tests; the lambdas capture nothing, so
  // entries hold no state between tests. Some entries nest one message in another (WithReason,
  // NotAnImage, InAlarmList), so the outer message must keep the inner one's values. Expected
  // names can hold values the call never passes. 16u << 20 is 16777216 bytes and must read "16
  // MB". NoChineseGlyph(0x81, 0x40) must show "0x8140". ModbusAddressOutside(70000) must also show
  // 65535. SettingIndexOutOfRange("baudIndex", 9, 5) must show the range "(0..4)".
  static const std::vector<Sample> samples = {
      {"OpenFileError", [] { return msg::OpenFileError("/p/a.kdp"); }, {"/p/a.kdp"}},
      {"WriteFileError", [] { return msg::WriteFileError("/p/a.kdp"); }, {"/p/a.kdp"}},
      {"WithReason",
       [] { return msg::WithReason(msg::WriteFileError("/p/a.kdp"), "No space left on device"); },
       {"/p/a.kdp", "No space left on device"}},
      {"SizeInUnits", [] { return msg::SizeInUnits(16u << 20); }, {"16 MB"}},
      {"FileTooLarge", [] { return msg::FileTooLarge(20000000, 16u << 20); }, {"20000000", "16 MB"}},
      {"CreateFolderError", [] { return msg::CreateFolderError("/p/q"); }, {"/p/q"}},
      {"OutputIsOpenProject",
       [] { return msg::OutputIsOpenProject("/p/b.pdf", "/p/a.kdp"); },
       {"/p/b.pdf", "/p/a.kdp"}},
      {"JsonSyntaxError", [] { return msg::JsonSyntaxError(3, 14); }, {"3", "14"}},
      {"JsonNumberTooLarge", [] { return msg::JsonNumberTooLarge(34, 13); }, {"34", "13"}},
      {"JsonVersionUnsupported", [] { return msg::JsonVersionUnsupported(1); }, {"1"}},
      {"JsonFieldMissing", [] { return msg::JsonFieldMissing("screens[0].number"); }, {"screens[0].number"}},
      {"JsonFieldUnknown", [] { return msg::JsonFieldUnknown("screens[0].colour"); }, {"screens[0].colour"}},
      {"JsonFieldWrongType",
       [] { return msg::JsonFieldWrongType("settings.password", msg::kJsonInteger); },
       {"settings.password"}},
      {"JsonFieldOutOfRange",
       [] { return msg::JsonFieldOutOfRange("settings.password", "10000", 0, 9999); },
       {"settings.password", "10000", "0", "9999"}},
      {"JsonCharacterNotGbk",
       [] { return msg::JsonCharacterNotGbk("screens[0].description", "\xF0\x9F\x98\x80"); },
       {"screens[0].description", "\xF0\x9F\x98\x80"}},
      {"JsonScreenNumberRepeated",
       [] { return msg::JsonScreenNumberRepeated("screens[1].number", 2); },
       {"screens[1].number", "2"}},
      {"JsonUnknownClass",
       [] { return msg::JsonUnknownClass("screens[0].components[1]", "CKnob"); },
       {"screens[0].components[1]", "CKnob"}},
      {"JsonPictureRowsInvalid",
       [] { return msg::JsonPictureRowsInvalid("screens[0].components[0].rows"); },
       {"screens[0].components[0].rows"}},
      {"JsonPictureTooLarge",
       [] { return msg::JsonPictureTooLarge("screens[0].components[0].rows"); },
       {"screens[0].components[0].rows"}},
      {"JsonPictureMismatch",
       [] { return msg::JsonPictureMismatch("screens[0].components[0].width"); },
       {"screens[0].components[0].width"}},
      {"JsonPictureHeaderInvalid",
       [] { return msg::JsonPictureHeaderInvalid("screens[0].components[0].header", "12 bytes"); },
       {"screens[0].components[0].header", "12 bytes"}},
      {"FileMissing", [] { return msg::FileMissing("/d/NorvaleP13.dat"); }, {"/d/NorvaleP13.dat"}},
      {"CheckFileExists", [] { return msg::CheckFileExists("/d/NorvaleC.dat"); }, {"/d/NorvaleC.dat"}},
      {"DriverFileTooShort", [] { return msg::DriverFileTooShort("/d/NorvaleP13.dat"); }, {"/d/NorvaleP13.dat"}},
      {"DriverCountMismatch",
       [] { return msg::DriverCountMismatch("/d/NorvaleP13.dat", 3, 2); },
       {"/d/NorvaleP13.dat", "3", "2"}},
      {"DriverTooLong", [] { return msg::DriverTooLong("/d/NorvaleP13.dat", 2); }, {"/d/NorvaleP13.dat", "2"}},
      {"BitmapTruncated", [] { return msg::BitmapTruncated(1086, 900); }, {"1086", "900"}},
      {"PictureHeaderSizeWrong", [] { return msg::PictureHeaderSizeWrong(12); }, {"12"}},
      {"PictureBitsWrong", [] { return msg::PictureBitsWrong(4); }, {"4"}},
      {"PictureCompressed", [] { return msg::PictureCompressed(1); }, {"1"}},
      {"PictureSizeWrong", [] { return msg::PictureSizeWrong(200, 10); }, {"200", "10"}},
      {"PictureDataSizeWrong", [] { return msg::PictureDataSizeWrong(16, 48); }, {"16", "48"}},
      {"DamagedProjectFile",
       [] { return msg::DamagedProjectFile("the file ends at byte 12"); },
       {"the file ends at byte 12"}},
      {"NotAnImage", [] { return msg::NotAnImage("a.img", msg::ImageShorterThanHeader(12)); }, {"a.img", "12"}},
      {"ImageShorterThanHeader", [] { return msg::ImageShorterThanHeader(12); }, {"12"}},
      {"ImageTooLong", [] { return msg::ImageTooLong(40000); }, {"40000"}},
      {"UnknownKind", [] { return msg::UnknownKind(12); }, {"12"}},
      {"ScreenTableCut", [] { return msg::ScreenTableCut(2, 5); }, {"2", "5"}},
      {"DirectoryCut", [] { return msg::DirectoryCut(3); }, {"3"}},
      {"RecordKindUnknown",
       [] { return msg::RecordKindUnknown(msg::UnknownKind(12), "0x8100", 3); },
       {"12", "0x8100", "3"}},
      {"RecordOutside", [] { return msg::RecordOutside(msg::ComponentKindLabel(2), "0x8100", 3); }, {"0x8100", "3"}},
      {"RegionOutside",
       [] { return msg::RegionOutside(msg::kRegionScreenTable.str(), "0x8100", "0x8200"); },
       {"0x8100", "0x8200"}},
      {"RegionNotWhole", [] { return msg::RegionNotWhole(msg::kRegionScreenTable.str(), 9); }, {"9"}},
      {"ImageEndsElsewhere", [] { return msg::ImageEndsElsewhere("0x8200"); }, {"0x8200"}},
      {"AlarmTextsEndElsewhere", [] { return msg::AlarmTextsEndElsewhere("0x8200", "0x8210"); }, {"0x8200", "0x8210"}},
      {"CharacterNotOnPanel",
       [] { return msg::CharacterNotOnPanel("\xE2\x82\xAC", "0x80"); },
       {"\xE2\x82\xAC", "0x80"}},
      {"TextTooLong", [] { return msg::TextTooLong("Motor speed", 300, 255); }, {"Motor speed", "300", "255"}},
      {"TextFieldFull", [] { return msg::TextFieldFull(24); }, {"24"}},
      {"KeyNumberInvalid", [] { return msg::KeyNumberInvalid(99); }, {"99"}},
      {"DynamicTextTooManyRows", [] { return msg::DynamicTextTooManyRows(70, 64); }, {"70", "64"}},
      {"ScreenTitle", [] { return msg::ScreenTitle(3); }, {"3"}},
      {"ScreenExists", [] { return msg::ScreenExists(3); }, {"3"}},
      {"ScreenExistsReplace", [] { return msg::ScreenExistsReplace(3); }, {"3"}},
      {"ConfirmDeleteScreen", [] { return msg::ConfirmDeleteScreen(3); }, {"3"}},
      {"DescriptionTooLong", [] { return msg::DescriptionTooLong(3, 70000, 65534); }, {"3", "70000", "65534"}},
      {"RecoveryQuestion", [] { return msg::RecoveryQuestion("line.kdp"); }, {"line.kdp"}},
      {"RecoveryNotWritten",
       [] { return msg::RecoveryNotWritten("Read-only file system"); },
       {"Read-only file system"}},
      {"GaugeText", [] { return msg::GaugeText(1234, 32767, 4096); }, {"1234", "32767", "4096"}},
      {"GaugeDetail", [] { return msg::GaugeDetail(1234, 32767, 4096); }, {"1234", "32767", "4096"}},
      {"FontFileWrongSize",
       [] { return msg::FontFileWrongSize("/d/NorvaleC.dat", 10, 261696); },
       {"/d/NorvaleC.dat", "10", "261696"}},
      {"NoChineseGlyph", [] { return msg::NoChineseGlyph(0x81, 0x40); }, {"0x8140"}},
      {"AlarmTextsOverLimit", [] { return msg::AlarmTextsOverLimit(300); }, {"300"}},
      {"AlarmListTooLong", [] { return msg::AlarmListTooLong(300); }, {"300"}},
      {"ComponentKindLabel",
       [] {
         // ComponentKindLabel gives one label per call, so kinds 0 through 9 are joined with ";"
         // into one string. One English check then covers every label in that range. The names
         // list stays empty because the labels hold no values passed in.
         std::string all;
         for (int kind = 0; kind <= 9; ++kind) all += std::string(msg::ComponentKindLabel(kind)) + ";";
         return all;
       },
       {}},
      {"ComponentPlace", [] { return msg::ComponentPlace(1, 2, 2); }, {"1", "2"}},
      {"InComponent", [] { return msg::InComponent(1, 2, 2, msg::kRegisterError.str()); }, {"1", "2"}},
      {"InAlarmList", [] { return msg::InAlarmList(msg::AlarmTextsOverLimit(300)); }, {"300"}},
      {"ComponentsOverLimit", [] { return msg::ComponentsOverLimit(256); }, {"256"}},
      {"TooManyComponents", [] { return msg::TooManyComponents(4, 256); }, {"4", "256"}},
      {"KindCodeMismatch", [] { return msg::KindCodeMismatch(9); }, {"9"}},
      {"PasswordOutOfRange", [] { return msg::PasswordOutOfRange(12345); }, {"12345"}},
      {"SaverTimeOutOfRange", [] { return msg::SaverTimeOutOfRange(11); }, {"11"}},
      {"SettingIndexOutOfRange",
       [] { return msg::SettingIndexOutOfRange("baudIndex", 9, 5) + msg::SettingIndexOutOfRange("baudIndex", 0, 0); },
       {"baudIndex", "9", "(0..4)"}},
      {"PositionOffPanel", [] { return msg::PositionOffPanel(200, -1); }, {"200", "-1"}},
      {"ValueRepaired", [] { return msg::ValueRepaired("inputHigh", 10, 100); }, {"inputHigh", "10", "100"}},
      {"SettingRepaired", [] { return msg::SettingRepaired("initialScreen", 7, 1); }, {"initialScreen", "7", "1"}},
      {"AlarmTextPlace", [] { return msg::AlarmTextPlace(3); }, {"3"}},
      {"TextOverPanelLimit",
       [] { return msg::TextOverPanelLimit("Motor speed", 30, 24); },
       {"Motor speed", "30", "24"}},
      {"KeyJumpNoScreen", [] { return msg::KeyJumpNoScreen(9); }, {"9"}},
      {"PanelWordReadOnly", [] { return msg::PanelWordReadOnly("W", "3x100"); }, {"W", "3x100"}},
      {"UpScreenMissing", [] { return msg::UpScreenMissing(9); }, {"9"}},
      {"DownScreenMissing", [] { return msg::DownScreenMissing(9); }, {"9"}},
      {"ImageBytesWithoutFaults", [] { return msg::ImageBytesWithoutFaults(1234); }, {"1234"}},
      {"NoImageSize", [] { return msg::NoImageSize(msg::ImageTooLong(40000)); }, {"40000"}},
      {"ImageBytes", [] { return msg::ImageBytes(1234); }, {"1234"}},
      {"CheckSummary", [] { return msg::CheckSummary(1, 2) + msg::CheckSummary(2, 1); }, {"1", "2", "2", "1"}},
      {"DriverGoesFirst", [] { return msg::DriverGoesFirst(4096); }, {"4096"}},
      {"NoAnswerGivingUpAfter", [] { return msg::NoAnswerGivingUpAfter("60"); }, {"60"}},
      {"NoAnswerWithin", [] { return msg::NoAnswerWithin("60"); }, {"60"}},
      {"WaitOutOfRange", [] { return msg::WaitOutOfRange("-1"); }, {"-1"}},
      {"DownloadDone", [] { return msg::DownloadDone(1234); }, {"1234"}},
      {"PortOpenError", [] { return msg::PortOpenError("/dev/ttyUSB0"); }, {"/dev/ttyUSB0"}},
      {"PortIoError", [] { return msg::PortIoError("/dev/ttyUSB0"); }, {"/dev/ttyUSB0"}},
      {"LinkConfigError",
       [] { return msg::LinkConfigError("/d/link.conf", 3, "perm = 1,2"); },
       {"/d/link.conf", "3", "perm = 1,2"}},
      {"FileExists", [] { return msg::FileExists("a.kdp"); }, {"a.kdp"}},
      {"ImportTargetExists", [] { return msg::ImportTargetExists("a.kdp"); }, {"a.kdp"}},
      {"ImportReplaceQuestion", [] { return msg::ImportReplaceQuestion("a.kdp"); }, {"a.kdp"}},
      {"ImportDoneAt", [] { return msg::ImportDoneAt("/p/a.kdp"); }, {"/p/a.kdp"}},
      {"OutputIsInput", [] { return msg::OutputIsInput("b.kdp", "a.kdp"); }, {"b.kdp", "a.kdp"}},
      {"ReplaceNeedsForce", [] { return msg::ReplaceNeedsForce("a.kdp"); }, {"a.kdp"}},
      {"UnknownCommand", [] { return msg::UnknownCommand("bogus", "new, info"); }, {"bogus", "new, info"}},
      {"MissingCommand", [] { return msg::MissingCommand("new, info"); }, {"new, info"}},
      {"FolderNotWritable", [] { return msg::FolderNotWritable("/p"); }, {"/p"}},
      {"CliWarning", [] { return msg::CliWarning(msg::kLimitWarning.str()); }, {}},
      {"Wrote", [] { return msg::Wrote("out.png"); }, {"out.png"}},
      {"ProjectCreated", [] { return msg::ProjectCreated("a.kdp", 3, "Modbus RTU"); }, {"a.kdp", "3", "Modbus RTU"}},
      {"CompileSummary",
       [] { return msg::CompileSummary("a.img", 3, 21, 4, 7, 20, 23, 4321, "13.2", 32767); },
       {"a.img", "3", "21", "4", "7", "20", "23", "4321", "13.2", "32767"}},
      {"InfoMinutes", [] { return msg::InfoMinutes(5); }, {"5"}},
      {"InfoBytes", [] { return msg::InfoBytes(48); }, {"48"}},
      {"InfoCount", [] { return msg::InfoCount(3, msg::kInfoComponents.str()); }, {"3"}},
      {"InfoImageSize", [] { return msg::InfoImageSize(4321, "13.2", 32768); }, {"4321", "13.2", "32768"}},
      {"InfoRecordAt", [] { return msg::InfoRecordAt(msg::ComponentKindLabel(2), "0x8100"); }, {"0x8100"}},
      {"InfoMoreProblems", [] { return msg::InfoMoreProblems(7); }, {"7"}},
      {"NoSuchScreen", [] { return msg::NoSuchScreen(9); }, {"9"}},
      {"TraceFileError", [] { return msg::TraceFileError("/p/trace.txt"); }, {"/p/trace.txt"}},
      {"Sending", [] { return msg::Sending(4321, "/dev/ttyUSB0"); }, {"4321", "/dev/ttyUSB0"}},
      {"PanelHardwareVersion", [] { return msg::PanelHardwareVersion(2); }, {"2"}},
      {"StatusRegister", [] { return msg::StatusRegister("D100"); }, {"D100"}},
      {"ReadOnlyAreaWritten", [] { return msg::ReadOnlyAreaWritten("3x"); }, {"3x"}},
      {"EditTargetMissing", [] { return msg::EditTargetMissing(); }, {}},
      {"EditPositionError", [] { return msg::EditPositionError(5, 3); }, {"5", "3"}},
      {"SaveChanges", [] { return msg::SaveChanges("line.kdp"); }, {"line.kdp"}},
      {"LoadError", [] { return msg::LoadError(msg::kNotProjectFile.str()); }, {}},
      {"WindowTextsMissing",
       [] { return msg::WindowTextsMissing("/usr/share/qt6/translations/qtbase_zh_CN.qm"); },
       {"/usr/share/qt6/translations/qtbase_zh_CN.qm"}},
      // The project's document.
      {"DocProtocolValue", [] { return msg::DocProtocolValue(3, "Modbus RTU"); }, {"3", "Modbus RTU"}},
      {"DocProjectCounts", [] { return msg::DocProjectCounts(3, 21, 4); }, {"3", "21", "4"}},
      {"DocUnknownChoice", [] { return msg::DocUnknownChoice(9); }, {"9"}},
      {"DocSaverAfter", [] { return msg::DocSaverAfter(5); }, {"5"}},
      {"DocSaverShowScreen", [] { return msg::DocSaverShowScreen(2); }, {"2"}},
      {"DocStation", [] { return msg::DocStation(1); }, {"1"}},
      {"DocPageOf", [] { return msg::DocPageOf(2, 5); }, {"2", "5"}},
      {"DocScreenHeading", [] { return msg::DocScreenHeading(1, "Main"); }, {"1", "Main"}},
      {"DocDigits", [] { return msg::DocDigits(5, 1); }, {"5", "1"}},
      {"DocInputRange", [] { return msg::DocInputRange("0", "100"); }, {"0", "100"}},
      {"DocEngineeringRange", [] { return msg::DocEngineeringRange("0.0", "10.0"); }, {"0.0", "10.0"}},
      {"DocRegisterCount", [] { return msg::DocRegisterCount(2); }, {"2"}},
      {"DocBit", [] { return msg::DocBit("3"); }, {"3"}},
      {"DocKey", [] { return msg::DocKey("ENT"); }, {"ENT"}},
      {"DocJumpToScreen", [] { return msg::DocJumpToScreen(4); }, {"4"}},
      {"DocWriteValue", [] { return msg::DocWriteValue("500"); }, {"500"}},
      {"DocDots", [] { return msg::DocDots(16, 48); }, {"16", "48"}},
      {"DocScale", [] { return msg::DocScale("0", "1000"); }, {"0", "1000"}},
      {"DocSamples", [] { return msg::DocSamples(60, 2); }, {"60", "2"}},
      {"DocDynamicRow", [] { return msg::DocDynamicRow("1", "Run"); }, {"1", "Run"}},
      {"DocAlarmStart", [] { return msg::DocAlarmStart(1, "M100"); }, {"1", "M100"}},
      // The virtual panel's reading of an image.
      {"PanelImageTooShort", [] { return msg::PanelImageTooShort(20); }, {"20"}},
      {"PanelImageScreen", [] { return msg::PanelImageScreen(2); }, {"2"}},
      {"PanelImageComponent", [] { return msg::PanelImageComponent(2, 3); }, {"2", "3"}},
      {"PanelImageAddress", [] { return msg::PanelImageAddress(msg::PanelImageScreen(2), 0x9000); }, {"2", "0x9000"}},
      {"PanelImageGlyphCode", [] { return msg::PanelImageGlyphCode(msg::PanelImageScreen(2), 77); }, {"2", "77"}},
      {"PanelImageKind", [] { return msg::PanelImageKind(msg::PanelImageComponent(2, 3), 9); }, {"2", "3", "9"}},
      {"UnknownPanelKey", [] { return msg::UnknownPanelKey("FOO"); }, {"FOO"}},
      {"AtPlace", [] { return msg::AtPlace("P1", "R2"); }, {"P1", "R2"}},
      {"RowPlace", [] { return msg::RowPlace("P1", 3); }, {"P1", "3"}},
      {"AreaNotOffered", [] { return msg::AreaNotOffered("4x"); }, {"4x"}},
      {"AddressOutOfRange", [] { return msg::AddressOutOfRange("D70000", "0", "9999"); }, {"D70000", "0", "9999"}},
      {"SubAddressMissing", [] { return msg::SubAddressMissing("D", 7); }, {"D", "7"}},
      {"BitOutOfRange", [] { return msg::BitOutOfRange(17, 15); }, {"17", "15"}},
      {"AlarmTextsDoNotFit", [] { return msg::AlarmTextsDoNotFit(12, 8); }, {"12", "8"}},
      {"NotAnAddress", [] { return msg::NotAnAddress("Q!1"); }, {"Q!1"}},
      {"NotANumber", [] { return msg::NotANumber("1z"); }, {"1z"}},
      {"OnLine", [] { return msg::OnLine(42, "R2"); }, {"42", "R2"}},
      {"TableColumnMissing", [] { return msg::TableColumnMissing("Area"); }, {"Area"}},
      {"PanelNoSuchScreen", [] { return msg::PanelNoSuchScreen(9); }, {"9"}},
      {"ModbusAreaWithoutTable", [] { return msg::ModbusAreaWithoutTable("5x"); }, {"5x"}},
      {"ModbusUnknownArea", [] { return msg::ModbusUnknownArea(77); }, {"77"}},
      {"ModbusAddressOutside", [] { return msg::ModbusAddressOutside(70000); }, {"70000", "65535"}},
      {"ModbusNotAModbusProtocol", [] { return msg::ModbusNotAModbusProtocol(14); }, {"14"}},
      {"ModbusBadHostPort", [] { return msg::ModbusBadHostPort("plc:x"); }, {"plc:x"}},
      {"ModbusCannotOpen", [] { return msg::ModbusCannotOpen("/dev/ttyS9", "No such file"); }, {"/dev/ttyS9", "No such file"}},
      {"ModbusCannotConnect", [] { return msg::ModbusCannotConnect("plc:502", "refused"); }, {"plc:502", "refused"}},
      {"ModbusMastersConnected", [] { return msg::ModbusMastersConnected(3); }, {"3"}},
      {"ModbusNoAnswer", [] { return msg::ModbusNoAnswer("plc:502", 7); }, {"plc:502", "7"}},
      {"ModbusBadReply", [] { return msg::ModbusBadReply("plc:502", 7, "CRC"); }, {"plc:502", "7", "CRC"}},
      {"ModbusExceptionMeaning", [] { return msg::ModbusExceptionMeaning(2) + "(2)"; }, {"(2)"}},
      {"ModbusException", [] { return msg::ModbusException("plc:502", 7, 2); }, {"plc:502", "7", "2"}},
      {"ModbusReadOnly", [] { return msg::ModbusReadOnly("3x"); }, {"3x"}},
      {"ModbusLastErrorAt", [] { return msg::ModbusLastErrorAt("E1", "12:00:01"); }, {"E1", "12:00:01"}},
      {"ModbusClosed", [] { return msg::ModbusClosed("plc:502"); }, {"plc:502"}},
      {"ModbusLineFailed", [] { return msg::ModbusLineFailed("/dev/ttyUSB0", "EIO"); }, {"/dev/ttyUSB0", "EIO"}},
      {"ModbusEarlierError", [] { return msg::ModbusEarlierError("NOW", "E1", "12:00:01"); },
       {"NOW", "E1", "12:00:01"}},
      {"OnlineLinkState", [] { return msg::OnlineLinkState("ok"); }, {"ok"}},
      {"NoClientWithin", [] { return msg::NoClientWithin(10); }, {"10"}},
      {"DownloadCancelledAfterMark", [] { return msg::DownloadCancelledAfterMark("NOTE"); }, {"NOTE"}},
      {"PlcValueOutOfRange", [] { return msg::PlcValueOutOfRange("70000", -32768, 32767); },
       {"70000", "-32768", "32767"}},
      {"EntryTakenBySetKey", [] { return msg::EntryTakenBySetKey(4); }, {"4"}},
      {"PointUsedOnScreen", [] { return msg::PointUsedOnScreen(2, "KIND"); }, {"2", "KIND"}},
      {"PointUsedByAlarm", [] { return msg::PointUsedByAlarm(7); }, {"7"}},
      {"PointAreaCode", [] { return msg::PointAreaCode(18, 300, 5); }, {"18", "300", "5"}},
      {"WithSubAddress", [] { return msg::WithSubAddress("4x100", 3); }, {"4x100", "3"}},
      {"AddressChangesOtherFields", [] { return msg::AddressChangesOtherFields("3x", {"F1", "F2"}); },
       {"3x", "F1", "F2"}},
      {"StoredFieldCaption", [] { return msg::StoredFieldCaption("settable"); }, {}},
      {"TableQuoteNotDoubled", [] { return msg::TableQuoteNotDoubled(17); }, {"17"}},
  };
  // Returns a reference to the static list, so each test walks the same entries without copying
  // them.
  return samples;
}

// Restores the language the other tests expect.
class InEnglish : public ::testing::Test {
 protected:
  // The language is process-wide state, so each test of this fixture switches to English before
  // its body runs.
  void SetUp() override { SetMessageLanguage(Language::English); }
  // TearDown runs even after failed checks, so Chinese, the language the other tests start from,
  // is always restored.
  void TearDown() override { SetMessageLanguage(Language::Chinese); }
};

// Each sample is built only in English. IsEnglishText is false for any Chinese character, for
// full-width or ideographic signs, and for an empty string. So a translation that keeps a Chinese
// word or colon, or that comes out empty, fails here.
TEST_F(InEnglish, EveryMessageFunctionReadsInEnglish) {
  for (const Sample& s : Samples()) {
    const std::string text = s.build();
    // The sample's name and the full text are printed, so the failing message can be found without
    // rerunning.
    EXPECT_TRUE(IsEnglishText(text)) << s.name << ": " << text;
  }
}

// The messages made only of their values and signs read alike in both
// languages; every other one has Chinese in its Chinese form.
bool SameInBothLanguages(const std::string& name) {
  // Only these three names. SizeInUnits gives "16 MB" in either language. DocDynamicRow and
  // AtPlace are made only of their values and signs, so both their forms must be identical.
  return name == "SizeInUnits" || name == "DocDynamicRow" || name == "AtPlace";
}

// For each sample the Chinese form is built first, under the starting language, then the English
// one. Both forms must contain every listed value, which catches a translation that drops or
// misspells a placeholder.
TEST(Messages, EveryMessageNamesItsValuesInBothLanguages) {
  for (const Sample& s : Samples()) {
    const std::string chinese = s.build();
    SetMessageLanguage(Language::English);
    const std::string english = s.build();
    // Switching back right after the English build means the next sample, and the tests after this
    // one, start again in Chinese.
    SetMessageLanguage(Language::Chinese);
    for (const std::string& name : s.names) {
      // find compares raw bytes, so a value such as a UTF-8 emoji or a path must appear byte for
      // byte in the message.
      EXPECT_NE(chinese.find(name), std::string::npos) << s.name << " does not name " << name << ": " << chinese;
      EXPECT_NE(english.find(name), std::string::npos) << s.name << " does not name " << name << ": " << english;
    }
    // Messages made only of their values must give the same string in both languages. Every other
    // message must hold at least one Chinese character or sign in its Chinese form, so an English
    // text returned while Chinese is set is caught.
    if (SameInBothLanguages(s.name)) {
      EXPECT_EQ(chinese, english) << s.name;
    } else {
      EXPECT_FALSE(IsEnglishText(chinese)) << s.name << " has no Chinese in its Chinese form: " << chinese;
    }
  }
}

// Exact English texts, which fix word order, plurals and punctuation that the substring checks
// cannot. CheckSummary(1, 2) must give the singular "error" and the plural "warnings". In
// InComponent(1, 2, 2, …) the third value appears as the kind label "(Register)".
TEST_F(InEnglish, ValuesSurviveTheTranslation) {
  EXPECT_EQ(msg::ScreenTitle(3), "Screen 3");
  EXPECT_EQ(msg::CheckSummary(1, 2), "1 error, 2 warnings");
  EXPECT_EQ(msg::InComponent(1, 2, 2, msg::kRegisterError.str()), "Screen 1, component 2 (Register): Register error");
  EXPECT_EQ(msg::ReplaceNeedsForce("a.kdp"), "File a.kdp already exists! (add --force to replace it)");
  // The two byte arguments 0x81 and 0x40 are joined into the single code 0x8140.
  EXPECT_EQ(msg::NoChineseGlyph(0x81, 0x40), "The font has no glyph for character 0x8140!");
  // Text constants are compared with EXPECT_STREQ because they convert to a C string in the
  // current language.
  EXPECT_STREQ(msg::kImageTooLarge, "The screen data exceed the panel's capacity!");
  EXPECT_STREQ(msg::kAccessRead, "Read");
  // A Text can follow a std::string with +, taking the English form while English is set.
  EXPECT_EQ(std::string("pv570: ") + msg::kLinkFailed, "pv570: The transfer failed!!!");
}

// Lists and names shown beside the messages: the link settings' choices
// and the protocol names. The Chinese protocol name stays the stored one.
TEST_F(InEnglish, ChoicesAndProtocolNamesFollowTheLanguage) {
  // Option lists are indexed from zero, so [1] of the data bits is the second choice and [2] of
  // the parity list the third.
  EXPECT_EQ(DataBitsOptions()[1], "8 bits");
  EXPECT_EQ(ParityOptions()[2], "Even");
  EXPECT_EQ(ProtocolShownName(14), "Free");
  // ProtocolShownName follows the language, while ProtocolName gives the same Chinese name in
  // either language.
  EXPECT_EQ(ProtocolName(14), "自由机型");
  // The English list is kept past the language switch, to check that a list already handed out
  // keeps its English strings when a later call builds the Chinese one.
  const auto english = StopBitsOptions();
  // Switched back inside the test; TearDown sets Chinese again, which changes nothing.
  SetMessageLanguage(Language::Chinese);
  EXPECT_EQ(StopBitsOptions()[1], "2位");
  EXPECT_EQ(english[1], "2 bits") << "a list handed out stays valid";
  EXPECT_EQ(ProtocolShownName(14), "自由机型");
}

// Messages with values, filled in, against the texts written out by hand:
// values in another order in each language, plurals, a choice of words.
TEST(Messages, FilledInAsWrittenInBothLanguages) {
  // Each case gives the whole expected text in both languages, so word order per language is
  // fixed. RecordKindUnknown puts screen 3 first in Chinese, while the English starts with the
  // kind. CheckSummary(2, 1) must give "2 errors, 1 warning", the reverse plurals of (1, 2). An
  // empty list (size 0) gets its own wording in place of the range.
  struct Case {
    std::function<std::string()> build;
    const char* chinese;
    const char* english;
  };
  // GaugeDetail(1234, 32767, 4096): 1234 / 32767 is 3.766%, written as 3.7%, so the percentage is
  // cut to one decimal, not rounded up to 3.8%. TooManyComponents(4, 256) names the limit 255
  // itself, though the call never passes it.
  const Case cases[] = {
      {[] { return msg::OpenFileError("/p/a.kdp"); }, "打开文件/p/a.kdp时出错!", "Error opening file /p/a.kdp!"},
      {[] { return msg::RecordKindUnknown("kind 12", "0x8100", 3); }, "3号画面位于0x8100的记录类型未知(kind 12)",
       "the kind 12 record at 0x8100 of screen 3 has an unknown kind"},
      {[] { return msg::CheckSummary(1, 2); }, "1个错误, 2个警告", "1 error, 2 warnings"},
      {[] { return msg::CheckSummary(2, 1); }, "2个错误, 1个警告", "2 errors, 1 warning"},
      {[] { return msg::SettingIndexOutOfRange("baudIndex", 9, 5); }, "工程设置baudIndex的序号9超出列表范围(0..4)!",
       "Project setting baudIndex: index 9 is outside the list (0..4)!"},
      {[] { return msg::SettingIndexOutOfRange("baudIndex", 0, 0); }, "工程设置baudIndex的序号0超出列表范围(列表为空)!",
       "Project setting baudIndex: index 0 is outside the list (the list is empty)!"},
      {[] { return msg::GaugeDetail(1234, 32767, 4096); },
       "画面数据共1234字节, 占面板容量32767字节的3.7%; 驱动程序4096字节",
       "The screen data take 1234 bytes, 3.7% of the panel's 32767 bytes; the driver takes 4096 bytes"},
      {[] { return msg::TooManyComponents(4, 256); }, "4号画面共有256个部件, 超过上限255个!",
       "Screen 4 has 256 components, more than the limit of 255!"},
      {[] { return msg::FileTooLarge(20000000, 16u << 20); }, "文件有20000000字节, 超过此类文件的上限16 MB",
       "the file has 20000000 bytes, more than the 16 MB a file of this kind can have"},
  };
  // Chinese is built first, under the starting language. Chinese is restored before the English
  // comparison, so every case starts from the same language.
  for (const Case& c : cases) {
    EXPECT_EQ(c.build(), c.chinese);
    SetMessageLanguage(Language::English);
    const std::string english = c.build();
    SetMessageLanguage(Language::Chinese);
    EXPECT_EQ(english, c.english);
  }
}

// With no switch, messages come out in Chinese, which confirms that Chinese is the language each
// test starts from.
TEST(Messages, ChineseUntilEnglishIsChosen) {
  EXPECT_EQ(msg::ScreenTitle(3), "3号画面");
  EXPECT_STREQ(msg::kImageTooLarge, "画面数据容量超过上限！");
  // .en reads a Text's English form directly, whatever language is set.
  EXPECT_STREQ(msg::kImageTooLarge.en, "The screen data exceed the panel's capacity!");
}

// The list above must not fall behind the message headers.
TEST(Messages, MessagesListedHere) {
  // The names of all samples, looked up by exact spelling.
  std::set<std::string> listed;
  for (const Sample& s : Samples()) listed.insert(s.name);
  // Captures Name from a line that starts with "inline std::string Name(" or "inline const char*
  // Name(". Only declarations that follow a newline and use one of these two return types are
  // found.
  const std::regex function(R"(\ninline (?:std::string|const char\*) (\w+)\()");
  size_t headers = 0;
  size_t found = 0;
  // PV570_SOURCE_DIR is a macro the build must define. The walk visits every file under src at any
  // depth.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(PV570_SOURCE_DIR) + "/src")) {
    const std::string name = entry.path().filename().string();
    // Only files whose names end in Messages.h are scanned. LinkDefaults.h and ProtocolNames.h are
    // included above but not scanned, so their functions need no sample.
    if (!name.ends_with("Messages.h")) continue;
    ++headers;
    std::ifstream header(entry.path());
    std::stringstream content;
    content << header.rdbuf();
    // The whole header is read into one string, because the pattern needs the newline before each
    // declaration.
    const std::string text = content.str();
    for (std::sregex_iterator it(text.begin(), text.end(), function), end; it != end; ++it) {
      ++found;
      // Only one direction is checked: every declared function needs a sample, but a sample named
      // after no function still passes. Overloads share one name, so one sample covers them all.
      EXPECT_TRUE(listed.count((*it)[1].str())) << (*it)[1].str() << " (" << name << ") has no sample in this test";
    }
  }
  // Both counts stop the test from passing with nothing checked. A wrong source path gives zero
  // headers, and a change in the way functions are declared gives zero matches.
  EXPECT_GT(headers, 0u) << "no message header found under src/";
  EXPECT_GT(found, 0u) << "the pattern no longer finds the message functions";
}

// These cases fix the rule that the language tests rely on. The result is true for non-empty text
// without Chinese, typographic quotes and ellipsis included. It is false for empty text, for any
// Chinese character, and for full-width or ideographic punctuation such as the full-width colon.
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
  // The text itself is printed on failure, which is the only way to tell the cases apart.
  for (const Case& c : cases) EXPECT_EQ(IsEnglishText(c.text), c.english) << c.text;
}

}  // namespace
}  // namespace pv570
