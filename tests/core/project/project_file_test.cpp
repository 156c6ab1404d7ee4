// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/CChars.h"
#include "core/components/ComponentFactory.h"
#include "core/project/ProjectFile.h"
#include "core/workspace/Workspace.h"
#include "core/project/LinkDefaults.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;

void Append(Bytes& b, std::initializer_list<int> values) {
  for (int v : values) b.push_back(static_cast<uint8_t>(v));
}
void AppendZeros(Bytes& b, size_t n) { b.insert(b.end(), n, 0); }
void AppendText(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

const char* const kScreenClassTag = "\xFF\xFF\x01\x00\x09\x00" "CMainView";

// An empty screen record (after its tag).
void AppendEmptyScreen(Bytes& b, int number, int up, int down) {
  Append(b, {number & 0xFF, number >> 8, 0x00, up & 0xFF, up >> 8, down & 0xFF, down >> 8});
  AppendZeros(b, 20);
  Append(b, {0x00, 0x00});
}

// An empty alarm list of a protocol whose default station is 1.
void AppendEmptyAlarms(Bytes& b) {
  Append(b, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
  AppendZeros(b, 100);
  Append(b, {0x00, 0x00});
}

Project NewModbusProject() {
  Project p = StartupProject(3);
  ProjectSettings link = p.settings;
  ApplyProtocolChoiceDefaults(link, 3);
  p.ResetAsNew(3, link);
  return p;
}

TEST(ProjectFile, NewProjectIsExactlyTheseBytes) {
  Project p = NewModbusProject();
  Bytes expected;
  Append(expected, {0x08, 'M', 'd', 'q', 'm', 'y', 0x0D, 0x01});
  Append(expected, {0x00, 0x00});        // current screen index
  Append(expected, {0x03});              // protocol
  Append(expected, {0x00, 0x00});        // password
  Append(expected, {0x01, 0x00});        // initial screen
  Append(expected, {0x01});              // control station
  Append(expected, {0x00, 0x00, 0x00});  // control register, area
  Append(expected, {0x01, 0x00, 0x03});  // saver screen, saver time
  Append(expected, {0x00});              // status control
  Append(expected, {0x04, 0x01, 0x00, 0x02});  // baud 19200, 8 bits, 1 stop, even
  Append(expected, {0x00, 0x01, 0x00, 0x00});  // PLC station, stride, saver action, link type
  Append(expected, {0xF4, 0x01});              // timeout 500
  AppendZeros(expected, 98);
  ASSERT_EQ(expected.size(), 131u);
  Append(expected, {0x01, 0x00});
  AppendText(expected, std::string(kScreenClassTag, 15));
  AppendEmptyScreen(expected, 1, 0, 2);
  AppendEmptyAlarms(expected);

  const Bytes written = WriteProject(p);
  EXPECT_EQ(written, expected);

  auto back = ReadProject(written, StartupProject(3));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(WriteProject(*back), expected);
  p.settings.fileVersion = 13;
  EXPECT_EQ(back->settings, p.settings) << "settings survive the round trip";
}

// A file of the given version with one empty screen; `header` holds the
// bytes from offset 8 up to the reserved block.
Bytes OldFile(int version, const Bytes& header) {
  Bytes b;
  Append(b, {0x08, 'M', 'd', 'q', 'm', 'y', version, 0x01});
  b.insert(b.end(), header.begin(), header.end());
  AppendZeros(b, 98);
  Append(b, {0x01, 0x00});
  AppendText(b, std::string(kScreenClassTag, 15));
  AppendEmptyScreen(b, 7, 6, 8);
  AppendEmptyAlarms(b);
  return b;
}

// Offsets 8..24 of every version that has a header: index 0, protocol 4,
// password 1234, initial 5, control station 3, register 0x0102, area 1,
// saver screen 6, saver time 2, status bits 0x0B, baud 1, data bits 0.
Bytes CommonHeader() {
  return {0x00, 0x00, 0x04, 0xD2, 0x04, 0x05, 0x00, 0x03, 0x02, 0x01, 0x01, 0x06, 0x00, 0x02, 0x0B, 0x01, 0x00};
}

Project CurrentWithTimeout(uint16_t timeout, uint8_t linkType) {
  Project current = StartupProject(3);
  current.settings.timeout = timeout;
  current.settings.linkType = linkType;
  return current;
}

TEST(ProjectFile, ReadsEachVersionOfTheHeader) {
  struct Case {
    const char* what;
    int version;
    Bytes tail;  // bytes after the common part
    uint8_t stopBits, parity, station, linkType;
    uint16_t timeout;
  };
  const Case cases[] = {
      {"version 13", 13, {0x01, 0x02, 0x09, 0x02, 0x01, 0x01, 0x34, 0x12}, 1, 2, 9, 1, 0x1234},
      {"version 12", 12, {0x01, 0x02, 0x09, 0x02, 0x01, 0x01, 0x34, 0x12}, 1, 2, 9, 1, 0x1234},
      // No timeout in the file: protocol 4's default, not the 777 of the
      // project open before.
      {"version 11: no timeout, screen list at 129", 11, {0x01, 0x02, 0x09, 0x02, 0x01, 0x01}, 1, 2, 9, 1, 500},
      {"version 10", 10, {0x00, 0x02, 0x09, 0x02, 0x01, 0x01}, 0, 2, 9, 1, 500},
      {"version 1, F = 0x81: link type follows", 1, {0x81, 0x02, 0x09, 0x02, 0x01, 0x01}, 1, 2, 9, 1, 500},
      {"version 1, F = 0x01: no link type", 1, {0x01, 0x02, 0x09, 0x02, 0x01}, 1, 2, 9, 0, 500},
  };
  for (const auto& c : cases) {
    Bytes header = CommonHeader();
    header.insert(header.end(), c.tail.begin(), c.tail.end());
    const Bytes file = OldFile(c.version, header);
    auto p = ReadProject(file, CurrentWithTimeout(777, 0));
    ASSERT_TRUE(p.ok()) << c.what << ": " << p.error();
    // What was open before leaves no trace in what is read.
    auto again = ReadProject(file, CurrentWithTimeout(500, 1));
    ASSERT_TRUE(again.ok()) << c.what;
    EXPECT_EQ(again->settings, p->settings) << c.what;
    const ProjectSettings& s = p->settings;
    EXPECT_EQ(s.fileVersion, c.version) << c.what;
    EXPECT_EQ(p->protocolCode(), 4) << c.what;
    EXPECT_EQ(s.password, 1234) << c.what;
    EXPECT_EQ(s.controlRegister, 0x0102) << c.what;
    // Bits 3..7 of the status byte are kept as read.
    EXPECT_EQ(s.statusControl, 0x0B) << c.what;
    EXPECT_EQ(s.stopBitsIndex, c.stopBits) << c.what;
    EXPECT_EQ(s.parityIndex, c.parity) << c.what;
    EXPECT_EQ(s.plcStation, c.station) << c.what;
    EXPECT_EQ(s.linkType, c.linkType) << c.what;
    EXPECT_EQ(s.timeout, c.timeout) << c.what;
    // The protocol table decides the status stride after the header.
    EXPECT_EQ(s.statusStride, 1) << c.what;
    ASSERT_EQ(p->screens.size(), 1u) << c.what;
    EXPECT_EQ(p->screens[0].number, 7) << c.what;
  }
}

TEST(ProjectFile, VersionWithoutHeaderKeepsEverySetting) {
  Project current = CurrentWithTimeout(321, 1);
  current.settings.password = 42;
  const Bytes file = OldFile(5, {});  // reserved block right at offset 8
  auto p = ReadProject(file, current);
  ASSERT_TRUE(p.ok()) << p.error();
  EXPECT_EQ(p->settings.fileVersion, 5);
  EXPECT_EQ(p->settings.password, 42);
  EXPECT_EQ(p->settings.timeout, 321);
  EXPECT_EQ(p->protocolCode(), 3);
  ASSERT_EQ(p->screens.size(), 1u);

  // Saved again it is a version-13 file with the full header.
  const Bytes again = WriteProject(*p);
  EXPECT_EQ(again[6], 13);
  EXPECT_EQ(again[31] | (again[32] << 8), 321);
}

TEST(ProjectFile, HeaderChecks) {
  Bytes good = WriteProject(NewModbusProject());
  EXPECT_TRUE(CheckProjectHeader(good).ok());
  Bytes wrongCompat = good;
  wrongCompat[7] = 2;
  EXPECT_EQ(CheckProjectHeader(wrongCompat).error(), "软件版本不匹配!");
  Bytes wrongMagic = good;
  wrongMagic[3] = 'X';
  EXPECT_EQ(CheckProjectHeader(wrongMagic).error(), "请确认是否为kdp文件!");
  EXPECT_EQ(CheckProjectHeader(Bytes{0x08}).error(), "请确认是否为kdp文件!");
  for (int version : {1, 10, 11, 12, 13}) {
    Bytes v = good;
    v[6] = static_cast<uint8_t>(version);
    EXPECT_TRUE(CheckProjectHeader(v).ok()) << version;
  }
}

TEST(ProjectFile, DescriptionLengthForms) {
  for (size_t length : {254u, 255u}) {
    Project p = NewModbusProject();
    p.screens[0].description = std::string(length, 'd');
    const Bytes b = WriteProject(p);
    // The description follows the tag (15 bytes) and the number (2 bytes).
    const size_t at = 131 + 2 + 15 + 2;
    if (length == 254) {
      EXPECT_EQ(b[at], 254);
    } else {
      EXPECT_EQ((Bytes{b[at], b[at + 1], b[at + 2]}), (Bytes{0xFF, 0xFF, 0x00}));
    }
    auto back = ReadProject(b, StartupProject(3));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->screens[0].description.size(), length);
  }
}

TEST(ProjectFile, TagsOfTwoScreensWithRepeatedClasses) {
  Project p = NewModbusProject();
  p.InsertScreen(2, "");
  auto text = [&](const char* s) { return std::make_unique<CChars>(p.profile(), Point{0, 0}, s); };
  p.screens[0].AddComponent(text("a"), {0, 0});
  p.screens[0].AddComponent(text("b"), {0, 40});
  p.screens[1].AddComponent(text("c"), {0, 0});
  const Bytes b = WriteProject(p);

  // Screen 1: class "CMainView" index 1, object 2; its first text brings
  // class "CChars" (3) and object 4, the second text refers to class 3.
  // Screen 2 refers to class 1; its text to class 3.
  const std::string s(b.begin(), b.end());
  size_t pos = 133;
  EXPECT_EQ(s.substr(pos, 15), std::string(kScreenClassTag, 15));
  pos = s.find("CChars");
  ASSERT_NE(pos, std::string::npos);
  EXPECT_EQ(s.substr(pos - 6, 6), std::string("\xFF\xFF\x01\x00\x06\x00", 6));
  const size_t textRecord = 1 + 4 + 4 + 1 + 1 + 1 + 1 + 50;  // kind, x, y, flags, "b", reserved
  pos += 6 + textRecord;
  EXPECT_EQ(s.substr(pos, 2), std::string("\x03\x80", 2));
  pos += 2 + textRecord;
  EXPECT_EQ(s.substr(pos, 2), std::string("\x01\x80", 2)) << "second screen";
  pos += 2 + 2 + 1 + 4 + 20 + 2;
  EXPECT_EQ(s.substr(pos, 2), std::string("\x03\x80", 2)) << "text of the second screen";

  auto back = ReadProject(b, StartupProject(3));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(WriteProject(*back), b);
}

// A project with one component of every kind but the picture.
Project RichProject() {
  Project p = NewModbusProject();
  const ComponentKind kinds[] = {ComponentKind::Text, ComponentKind::Register, ComponentKind::Light,
                                 ComponentKind::FunctionKey, ComponentKind::Bar, ComponentKind::Trend,
                                 ComponentKind::DynamicText};
  int y = 0;
  for (ComponentKind k : kinds) {
    p.screens[0].AddComponent(CreateComponentAt(k, {0, y}, p.profile(), "T\xD6\xD0"), {0, y});
    y += 9;
  }
  p.alarms.texts = {"alarm", "\xB1\xA8\xBE\xAF"};
  return p;
}

TEST(ProjectFile, EveryTruncationFailsCleanly) {
  const Bytes full = WriteProject(RichProject());
  const Project current = StartupProject(3);
  for (size_t n = 0; n < full.size(); ++n) {
    auto p = ReadProject(std::span<const uint8_t>(full.data(), n), current);
    EXPECT_FALSE(p.ok()) << "prefix of " << n << " bytes";
  }
  EXPECT_TRUE(ReadProject(full, current).ok());
}

TEST(ProjectFile, HostileCountsAndTagsAreRefused) {
  const Project current = StartupProject(3);
  const Bytes good = WriteProject(RichProject());
  struct Case {
    const char* what;
    size_t offset;
    Bytes bytes;
  };
  const Case cases[] = {
      {"huge screen count", 131, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"null screen", 133, {0x00, 0x00}},
      {"unknown class name", 133 + 6, {'C', 'C', 'h', 'a', 'r', 's', 'X', 'X', 'X'}},
      {"screen schema 2", 133 + 2, {0x02, 0x00}},
      {"reference to an undefined class", 133, {0x09, 0x80}},
      {"reference to an object", 133, {0x01, 0x00}},
  };
  for (const auto& c : cases) {
    Bytes bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<long>(c.offset));
    auto p = ReadProject(bad, current);
    EXPECT_FALSE(p.ok()) << c.what;
  }
}

TEST(ProjectFile, FarPositionsLoadAndKeepTheirValue) {
  // A damaged file may put a component anywhere a 32-bit number reaches.
  Project p = NewModbusProject();
  for (int32_t far : {INT32_MAX, INT32_MIN}) {
    for (auto kind : {ComponentKind::Text, ComponentKind::Register, ComponentKind::FunctionKey, ComponentKind::Bar}) {
      auto c = CreateComponentAt(kind, {0, 0}, p.profile(), "AB");
      c->x = far;
      c->y = far;
      p.screens[0].components.push_back(std::move(c));
    }
  }
  const Bytes b = WriteProject(p);
  auto back = ReadProject(b, StartupProject(3));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->screens[0].components[0]->y, INT32_MAX);
  EXPECT_EQ(WriteProject(*back), b);
}

TEST(ProjectFile, ComponentClassInTheScreenListIsRefused) {
  const Bytes good = WriteProject(NewModbusProject());
  Bytes bad(good.begin(), good.begin() + 131);
  Append(bad, {0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00});
  AppendText(bad, "CChars");
  AppendEmptyScreen(bad, 1, 0, 2);
  AppendEmptyAlarms(bad);
  EXPECT_FALSE(ReadProject(bad, StartupProject(3)).ok());
}

}  // namespace
}  // namespace pv570
