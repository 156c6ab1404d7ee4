// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/archive/JsonMessages.h"
#include "core/components/CChars.h"
#include "core/components/CUpLoadPic.h"
#include "core/components/ComponentFactory.h"
#include "core/files/AtomicFile.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"
#include "core/workspace/Workspace.h"
#include "core/project/LinkDefaults.h"

namespace pv570 {
namespace {

// Every component kind, a picture, Chinese texts and alarms.
Project FullProject() {
  // Sets the project up as new with protocol 3's link defaults, then changes the password and
  // status bits so that non-default settings must also survive the trip.
  Project p = StartupProject(3);
  ProjectSettings link = p.settings;
  ApplyProtocolChoiceDefaults(link, 3);
  p.ResetAsNew(3, link);
  p.settings.password = 1234;
  p.settings.statusControl = 0x0B;
  p.InsertScreen(2, "\xB5\xDA\xB6\xFE");  // "第二"
  const ComponentKind kinds[] = {ComponentKind::Text, ComponentKind::Register, ComponentKind::Light,
                                 ComponentKind::FunctionKey, ComponentKind::Bar, ComponentKind::Trend,
                                 ComponentKind::DynamicText};
  int y = 0;
  for (ComponentKind k : kinds) {
    // Components sit at (9y, y) with y stepping by 9, e.g. (0,0), (81,9), (162,18), so each has a
    // distinct x and y.
    p.screens[0].AddComponent(CreateComponentAt(k, {9 * y, y}, p.profile(), "T\xD6\xD0"), {9 * y, y});
    y += 9;
  }
  // 10 by 12 pixels at 3 bytes each, all zero to start.
  std::vector<uint8_t> rgb(10 * 12 * 3, 0);
  // i runs over pixel indices 0, 3, ..., 117, so 40 pixels, every third one, get all three
  // channels set to 255; i * 3 is the pixel's first byte.
  for (int i = 0; i < 10 * 12; i += 3) rgb[static_cast<size_t>(i) * 3] = rgb[static_cast<size_t>(i) * 3 + 1] =
      rgb[static_cast<size_t>(i) * 3 + 2] = 255;
  auto pic = CUpLoadPic::FromPixels(p.profile(), {90, 45}, 10, 12, rgb);
  EXPECT_TRUE(pic.ok());
  p.screens[1].AddComponent(std::move(pic).value(), {90, 45});
  // The empty third text checks that empty alarm texts are kept.
  p.alarms.texts = {"alarm 1", "\xB1\xA8\xBE\xAF", ""};
  return p;
}

// The JSON is read onto StartupProject(7), unlike the protocol 3 the file was made with, yet it
// must give the same bytes, so nothing of that base project may show in the result.
TEST(ProjectJson, KdpToJsonAndBackIsByteIdentical) {
  const Project p = FullProject();
  const auto kdp = WriteProject(p);
  auto read = ReadProject(kdp, StartupProject(3));
  ASSERT_TRUE(read.ok()) << read.error();
  const std::string text = ProjectToJsonText(*read);
  auto back = ProjectFromJsonText(text, StartupProject(7));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(WriteProject(*back), kdp);
  EXPECT_NE(text.find("\"第二\""), std::string::npos) << "texts are UTF-8";
}

// The sample project with one change, and the message it must get. The
// sample is read as a user would edit it: every value of the wrong type,
// range or shape is refused, naming its field.
struct Mutation {
  const char* pointer;  // JSON pointer of the changed value
  Json value;           // nullptr: the key is removed
  std::string message;
};

// Read and parsed on every call, so each mutation starts from an unchanged sample; Json::parse
// throws if the file is not valid JSON.
Json SampleJson() {
  auto bytes = ReadWholeFile(std::string(PV570_SOURCE_DIR) + "/examples/demo.json");
  EXPECT_TRUE(bytes.ok());
  return Json::parse(std::string(bytes->begin(), bytes->end()));
}

TEST(ProjectJson, EveryMutationOfTheSampleIsRefusedByName) {
  using namespace msg;
  const Json removed = nullptr;
  // Expected messages come from the same msg builders the reader uses, so the text must match
  // exactly, with the pointer /screens/2/components/0/x reported as screens[2].components[0].x;
  // 2147483648 is 2^31, one past the top of the signed 32-bit range, and 1e30 is echoed as
  // "1e+30".
  const Mutation mutations[] = {
      // These aborted the program before.
      {"/format", 5, kJsonNotProject.str()},
      {"/format", Json::array(), kJsonNotProject.str()},
      {"/version", "1", JsonFieldWrongType("version", kJsonInteger)},
      {"/version", 1.5, JsonFieldWrongType("version", kJsonInteger)},
      {"/version", 2, JsonVersionUnsupported(1)},
      {"/format", removed, JsonFieldMissing("format")},
      // Widths: 2^31 no longer wraps to a negative position.
      {"/screens/2/components/0/x", 2147483648LL, JsonFieldOutOfRange("screens[2].components[0].x", "2147483648",
                                                                      -2147483648LL, 2147483647)},
      {"/screens/0/components/2/address", 65536,
       JsonFieldOutOfRange("screens[0].components[2].address", "65536", 0, 65535)},
      {"/screens/0/components/2/station", -1, JsonFieldOutOfRange("screens[0].components[2].station", "-1", 0, 255)},
      {"/screens/0/components/0/y", 18446744073709551615ULL,
       JsonFieldOutOfRange("screens[0].components[0].y", "18446744073709551615", -2147483648LL, 2147483647)},
      {"/screens/0/components/0/y", 1e30, JsonFieldOutOfRange("screens[0].components[0].y", "1e+30",
                                                              -2147483648LL, 2147483647)},
      {"/screens/1/components/2/values/1", 4294967295LL,
       JsonFieldOutOfRange("screens[1].components[2].values[1]", "4294967295", -2147483648LL, 2147483647)},
      {"/screens/0/components/2/inputHigh", -1,
       JsonFieldOutOfRange("screens[0].components[2].inputHigh", "-1", 0, 4294967295LL)},
      {"/screens/1/components/3/inputHigh", 4294967295LL,
       JsonFieldOutOfRange("screens[1].components[3].inputHigh", "4294967295", -2147483648LL, 2147483647)},
      {"/settings/password", 70000, JsonFieldOutOfRange("settings.password", "70000", 0, 65535)},
      {"/currentScreen", -1, JsonFieldOutOfRange("currentScreen", "-1", 0, 65535)},
      // Types and shapes.
      {"/screens/0/components/0/text", 7, JsonFieldWrongType("screens[0].components[0].text", kJsonText)},
      {"/screens/0/components/0/text", "\xF0\x9F\x98\x80",
       JsonCharacterNotGbk("screens[0].components[0].text", "\xF0\x9F\x98\x80")},
      {"/screens/0/components/0/text", Json{{"gbk", "8"}},
       JsonFieldWrongType("screens[0].components[0].text.gbk", kJsonHex)},
      {"/screens/0/components/0/text", Json{{"hex", "81"}}, JsonFieldMissing("screens[0].components[0].text.gbk")},
      {"/screens/1/components/2/texts", "ab", JsonFieldWrongType("screens[1].components[2].texts", kJsonList)},
      {"/screens/1/components/2/texts/2", Json::array(),
       JsonFieldWrongType("screens[1].components[2].texts[2]", kJsonText)},
      {"/screens/0/components/1", "CChars", JsonFieldWrongType("screens[0].components[1]", kJsonObject)},
      {"/screens/1", 3, JsonFieldWrongType("screens[1]", kJsonObject)},
      {"/screens", Json::object(), JsonFieldWrongType("screens", kJsonList)},
      {"/settings", Json::array(), JsonFieldWrongType("settings", kJsonObject)},
      {"/alarms/texts/0", false, JsonFieldWrongType("alarms.texts[0]", kJsonText)},
      {"/screens/2/components/0/rows/3", "#", JsonPictureRowsInvalid("screens[2].components[0].rows")},
      {"/screens/2/components/0/width", 15, JsonPictureMismatch("screens[2].components[0].width")},
      {"/screens/2/components/0/rows", removed, JsonFieldMissing("screens[2].components[0].rows")},
      // Keys that are missing, misspelled, unknown or repeated.
      {"/protocol", removed, JsonFieldMissing("protocol")},
      {"/screens/1/number", 1, JsonScreenNumberRepeated("screens[1].number", 1)},
      {"/screens/0/number", removed, JsonFieldMissing("screens[0].number")},
      {"/screens/0/components/3/class", "CWidget", JsonUnknownClass("screens[0].components[3].class", "CWidget")},
      {"/screens/0/components/3/class", removed, JsonFieldMissing("screens[0].components[3].class")},
      {"/screens/0/components/2/adress", 100, JsonFieldUnknown("screens[0].components[2].adress")},
      {"/screens/0/components/0/digits", 4, JsonFieldUnknown("screens[0].components[0].digits")},
      {"/settings/pasword", 1, JsonFieldUnknown("settings.pasword")},
      {"/screens/0/title", "x", JsonFieldUnknown("screens[0].title")},
      {"/alarm", Json::object(), JsonFieldUnknown("alarm")},
  };
  for (const Mutation& m : mutations) {
    Json j = SampleJson();
    const Json::json_pointer at(m.pointer);
    // A null value stands for removal: the last token is erased from its parent object.
    if (m.value.is_null()) {
      j[at.parent_pointer()].erase(at.back());
    } else {
      // Replaces an object member or an array element in place.
      j[at] = m.value;
    }
    auto p = ProjectFromJsonText(j.dump(), StartupProject(3));
    ASSERT_FALSE(p.ok()) << m.pointer;
    EXPECT_EQ(p.error(), m.message) << m.pointer;
  }
}

// Every value of the sample replaced by values of other types and widths,
// and every member removed: the reader never stops the program, and what it
// accepts it holds exactly (its JSON reads back into the same file bytes).
void CollectPointers(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
  // Pre-order: each node is recorded before its children, the root first as the empty pointer.
  out.push_back(at);
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) CollectPointers(value, at / key, out);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) CollectPointers(j[i], at / i, out);
  }
}

TEST(ProjectJson, NoMutationOfTheSampleStopsTheReader) {
  const Json sample = SampleJson();
  std::vector<Json::json_pointer> pointers;
  CollectPointers(sample, Json::json_pointer(), pointers);
  // Wrong types plus integers just past the limits: 2^31, 2^32 and -2^31 - 1 lie outside 32-bit
  // ranges, while 65535 and 255 are the tops of 16- and 8-bit ranges.
  const Json replacements[] = {nullptr, "x", -1, 2147483648LL, 4294967296LL, -2147483649LL, 1.5, Json::array(),
                               Json::object(), true, 65535, 255};
  size_t accepted = 0;
  size_t refused = 0;
  for (const auto& at : pointers) {
    // Replacing the root would replace the whole document rather than one field.
    if (at.empty()) continue;
    std::vector<Json> variants;
    for (const Json& r : replacements) {
      Json j = sample;
      j[at] = r;
      variants.push_back(std::move(j));
    }
    // Only object members are removed; array elements are only replaced.
    if (sample[at.parent_pointer()].is_object()) {
      Json j = sample;
      j[at.parent_pointer()].erase(at.back());
      variants.push_back(std::move(j));
    }
    for (const Json& j : variants) {
      auto p = ProjectFromJsonText(j.dump(), StartupProject(3));
      // Every refusal must carry a message.
      if (!p.ok()) {
        EXPECT_FALSE(p.error().empty()) << at.to_string();
        ++refused;
        continue;
      }
      ++accepted;
      // Whatever was accepted is written out, turned into JSON and read again, and must give the
      // same file bytes, so an accepted value is never silently altered by the round trip.
      const auto kdp = WriteProject(*p);
      auto again = ProjectFromJsonText(ProjectToJsonText(*p), StartupProject(3));
      ASSERT_TRUE(again.ok()) << at.to_string() << ": " << again.error();
      EXPECT_EQ(WriteProject(*again), kdp) << at.to_string();
    }
  }
  // Both counts must be non-zero, so the replacements reach both the accepting and the refusing
  // paths.
  EXPECT_GT(accepted, 0u);
  EXPECT_GT(refused, 0u);
}

TEST(ProjectJson, SyntaxErrorsNameTheLine) {
  EXPECT_EQ(ProjectFromJsonText("{\n  \"format\": \"pv570-project\",\n  \"version\": 1,,\n}", StartupProject(3)).error(),
            msg::JsonSyntaxError(3, 16));
  EXPECT_EQ(ProjectFromJsonText("", StartupProject(3)).error(), msg::JsonSyntaxError(1, 1));
  // Valid JSON that is not an object is refused as the wrong type at the top level.
  EXPECT_EQ(ProjectFromJsonText("[1]", StartupProject(3)).error(),
            msg::JsonFieldWrongType(msg::kJsonTopLevel.str(), msg::kJsonObject));
}

TEST(ProjectJson, MissingFieldsTakeTheirDefaults) {
  // Only format, version, protocol and one screen with one text are given; everything else must
  // come from defaults.
  const std::string text = R"({"format": "pv570-project", "version": 1, "protocol": 5,
    "screens": [{"number": 4, "components": [{"class": "CChars", "x": 8, "y": 16, "text": "Hi"}]}]})";
  auto p = ProjectFromJsonText(text, StartupProject(3));
  ASSERT_TRUE(p.ok()) << p.error();
  ASSERT_EQ(p->screens.size(), 1u);
  const auto& c = static_cast<const CChars&>(*p->screens[0].components[0]);
  EXPECT_EQ(c.text, "Hi");
  EXPECT_EQ(c.CanvasRect(), (Rect{18, 36, 18 + 2 * 18, 36 + 36}));
  // With no alarms in the text, the alarm list takes protocol 5's defaults: station 0 and address
  // 16.
  EXPECT_EQ(p->alarms.station, 0) << "the protocol's default station";
  EXPECT_EQ(p->alarms.address, 16);
}

}  // namespace
}  // namespace pv570
