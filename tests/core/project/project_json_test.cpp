#include <gtest/gtest.h>

#include "core/components/CChars.h"
#include "core/components/CUpLoadPic.h"
#include "core/components/ComponentFactory.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"
#include "core/workspace/Workspace.h"
#include "core/project/LinkDefaults.h"

namespace pv570 {
namespace {

// Every component kind, a picture, Chinese texts and alarms.
Project FullProject() {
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
    p.screens[0].AddComponent(CreateComponentAt(k, {9 * y, y}, p.profile, "T\xD6\xD0"), {9 * y, y});
    y += 9;
  }
  std::vector<uint8_t> rgb(10 * 12 * 3, 0);
  for (int i = 0; i < 10 * 12; i += 3) rgb[static_cast<size_t>(i) * 3] = rgb[static_cast<size_t>(i) * 3 + 1] =
      rgb[static_cast<size_t>(i) * 3 + 2] = 255;
  auto pic = CUpLoadPic::FromPixels(p.profile, {90, 45}, 10, 12, rgb);
  EXPECT_TRUE(pic.ok());
  p.screens[1].AddComponent(std::move(pic).value(), {90, 45});
  p.alarms.texts = {"alarm 1", "\xB1\xA8\xBE\xAF", ""};
  return p;
}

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

TEST(ProjectJson, ErrorsNameTheScreenAndComponent) {
  Json j = ProjectToJson(FullProject());
  // The head of the list is the last component placed; the text is the last.
  j["screens"][0]["components"][6]["text"] = "\xF0\x9F\x98\x80";  // an emoji
  auto p = ProjectFromJson(j, StartupProject(3));
  ASSERT_FALSE(p.ok());
  EXPECT_NE(p.error().find("screen 1, component 7 (CChars)"), std::string::npos) << p.error();
  EXPECT_NE(p.error().find("\xF0\x9F\x98\x80"), std::string::npos) << p.error();

  Json k = ProjectToJson(FullProject());
  k["screens"][1]["components"][0]["class"] = "CWidget";
  auto q = ProjectFromJson(k, StartupProject(3));
  ASSERT_FALSE(q.ok());
  EXPECT_NE(q.error().find("screen 2"), std::string::npos) << q.error();

  Json r = ProjectToJson(FullProject());
  r["settings"]["password"] = 70000;
  EXPECT_FALSE(ProjectFromJson(r, StartupProject(3)).ok());

  EXPECT_FALSE(ProjectFromJsonText("{", StartupProject(3)).ok());
  EXPECT_FALSE(ProjectFromJsonText("{\"format\": \"other\"}", StartupProject(3)).ok());
}

TEST(ProjectJson, MissingFieldsTakeTheirDefaults) {
  const std::string text = R"({"format": "pv570-project", "version": 1, "protocol": 5,
    "screens": [{"number": 4, "components": [{"class": "CChars", "x": 8, "y": 16, "text": "Hi"}]}]})";
  auto p = ProjectFromJsonText(text, StartupProject(3));
  ASSERT_TRUE(p.ok()) << p.error();
  ASSERT_EQ(p->screens.size(), 1u);
  const auto& c = static_cast<const CChars&>(*p->screens[0].components[0]);
  EXPECT_EQ(c.text, "Hi");
  EXPECT_EQ(c.CanvasRect(), (Rect{18, 36, 18 + 2 * 18, 36 + 36}));
  EXPECT_EQ(p->alarms.station, 0) << "the protocol's default station";
  EXPECT_EQ(p->alarms.address, 16);
}

}  // namespace
}  // namespace pv570
