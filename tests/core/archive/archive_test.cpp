// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;

// Both classes are registered with schema 1; the reader refuses tags of classes it does not know
// and tags whose schema differs.
ClassRegistry TestRegistry() {
  ClassRegistry r;
  r.Register("CMainView", 1);
  r.Register("CChars", 1);
  return r;
}

// The length prefix has three forms. A length up to 254 takes one byte. From 255 to 0xFFFD it is
// 0xFF followed by 16 bits, little-endian. For 0xFFFE and up it is 0xFF, then 0xFFFF, then 32
// bits. For example, 255 gives FF FF 00 and 0xFFFE gives FF FF FF FE FF 00 00.
TEST(ArchiveWriter, StringLengthForms) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    ArchiveWriter w;
    w.String(std::string(c.length, 'a'));
    const Bytes& out = w.bytes();
    ASSERT_EQ(out.size(), c.prefix.size() + c.length) << c.length;
    // Only the prefix is compared; the size check above already shows that exactly `length`
    // payload bytes follow it.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(c.prefix.size())), c.prefix) << c.length;

    // An empty registry is enough here, because strings carry no class tags.
    ClassRegistry reg;
    ArchiveReader r(out, reg);
    EXPECT_EQ(r.String().size(), c.length);
    EXPECT_TRUE(r.AtEnd());
  }
}

// A count below 0xFFFF is 16 bits, little-endian. 0xFFFF and up is FF FF followed by 32 bits, so 3
// gives 03 00, 0xFFFE gives FE FF, and 0xFFFF gives FF FF FF FF 00 00.
TEST(ArchiveWriter, CountForms) {
  ArchiveWriter w;
  w.Count(3);
  w.Count(0xFFFE);
  w.Count(0xFFFF);
  EXPECT_EQ(w.bytes(), (Bytes{0x03, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
}

// A new class is written as FF FF, a 16-bit schema, a 16-bit name length and the name. New classes
// and objects take indices from one counter that starts at 1. A known class is written as 0x8000
// or'ed with its class index, so CChars at class 3 gives 03 80.
TEST(ArchiveWriter, ObjectTagsShareOneIndexCounter) {
  ArchiveWriter w;
  w.ObjectTag("CMainView");  // class 1, object 2
  w.ObjectTag("CChars");     // class 3, object 4
  w.ObjectTag("CChars");     // object 5
  w.ObjectTag("CMainView");  // object 6
  const Bytes expected = {
      0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'M', 'a', 'i', 'n', 'V', 'i', 'e', 'w',
      0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, 'C', 'C', 'h', 'a', 'r', 's',
      0x03, 0x80,
      0x01, 0x80,
  };
  EXPECT_EQ(w.bytes(), expected);

  const ClassRegistry reg = TestRegistry();
  ArchiveReader r(expected, reg);
  EXPECT_EQ(r.ObjectTag(), "CMainView");
  EXPECT_EQ(r.ObjectTag(), "CChars");
  EXPECT_EQ(r.ObjectTag(), "CChars");
  EXPECT_EQ(r.ObjectTag(), "CMainView");
  EXPECT_TRUE(r.AtEnd());
}

// CChars takes class 1 and object 2, and the 0x8000 further objects take 3 to 0x8002. CMainView
// therefore gets class 0x8003, which no longer fits the short form. Its second tag is the 7FFF
// marker followed by 0x80008003 in 32 bits, little-endian.
TEST(ArchiveWriter, BigClassIndexUsesTheLongForm) {
  ArchiveWriter w;
  // 0x8000 objects of one class push the next new class past index 0x7FFF.
  w.ObjectTag("CChars");
  for (int i = 0; i < 0x8000; ++i) w.ObjectTag("CChars");
  w.ObjectTag("CMainView");  // class index 0x8003
  w.ObjectTag("CMainView");
  const Bytes& out = w.bytes();
  const Bytes tail(out.end() - 6, out.end());
  EXPECT_EQ(tail, (Bytes{0xFF, 0x7F, 0x03, 0x80, 0x00, 0x80}));

  const ClassRegistry reg = TestRegistry();
  ArchiveReader r(out, reg);
  for (int i = 0; i < 0x8001; ++i) ASSERT_EQ(r.ObjectTag(), "CChars");
  EXPECT_EQ(r.ObjectTag(), "CMainView");
  EXPECT_EQ(r.ObjectTag(), "CMainView");
  EXPECT_TRUE(r.AtEnd());
}

TEST(ArchiveReader, WideStringIsConvertedToGbk) {
  // 0xFF, 0xFFFE marker, then 2 UTF-16 units: 'A' and U+4E2D (GBK D6 D0).
  const Bytes in = {0xFF, 0xFE, 0xFF, 0x02, 'A', 0x00, 0x2D, 0x4E};
  ClassRegistry reg;
  ArchiveReader r(in, reg);
  EXPECT_EQ(r.String(), "A\xD6\xD0");
  EXPECT_TRUE(r.AtEnd());
}

// Both lists start with a 16-bit count. Strings follow in their length form, and values as 32-bit
// little-endian two's complement, so -2 is FE FF FF FF.
TEST(ArchiveReader, ListsRoundTrip) {
  ArchiveWriter w;
  w.StringList({"a", "", "bc"});
  w.ValueList({1, -2});
  EXPECT_EQ(w.bytes(), (Bytes{3, 0, 1, 'a', 0, 2, 'b', 'c', 2, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
  ClassRegistry reg;
  ArchiveReader r(w.bytes(), reg);
  EXPECT_EQ(r.StringList(), (std::vector<std::string>{"a", "", "bc"}));
  EXPECT_EQ(r.ValueList(), (std::vector<int32_t>{1, -2}));
}

// Each damaged stream must fail with ArchiveError, not crash or allocate.
TEST(ArchiveReader, RefusesDamagedStreams) {
  struct Case {
    const char* what;
    Bytes bytes;
    int op;  // 0 object tag, 1 string, 2 string list, 3 value list
  };
  // Several cases announce more than the stream holds. For example, 0x10 values need 64 bytes but
  // only four follow. The reader must throw before it reserves room for the announced count.
  const Case cases[] = {
      {"unknown class", {0xFF, 0xFF, 1, 0, 3, 0, 'C', 'X', 'Y'}, 0},
      {"wrong schema", {0xFF, 0xFF, 2, 0, 6, 0, 'C', 'C', 'h', 'a', 'r', 's'}, 0},
      {"undefined class reference", {0x05, 0x80}, 0},
      {"undefined big class reference", {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x80}, 0},
      {"object reference", {0x01, 0x00}, 0},
      {"class name runs past the end", {0xFF, 0xFF, 1, 0, 40, 0, 'C'}, 0},
      {"absurd class name length", {0xFF, 0xFF, 1, 0, 0xFF, 0xFF}, 0},
      {"truncated tag", {0xFF}, 0},
      {"string longer than the file", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 1},
      {"wide string longer than the file", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 1},
      {"repeated wide marker", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}, 1},
      {"huge string count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 2},
      {"huge value count", {0x10, 0x00, 0, 0, 0, 0}, 3},
  };
  const ClassRegistry reg = TestRegistry();
  for (const auto& c : cases) {
    // Each case gets a fresh reader, so the class indices one case defines cannot leak into the
    // next.
    ArchiveReader r(c.bytes, reg);
    auto read = [&] {
      switch (c.op) {
        case 0: r.ObjectTag(); break;
        case 1: r.String(); break;
        case 2: r.StringList(); break;
        default: r.ValueList(); break;
      }
    };
    EXPECT_THROW(read(), ArchiveError) << c.what;
  }
}

// Class and object indices share one counter, so 0x8002 asks for class 2, which is CChars's
// object, not a class, and must be refused.
TEST(ArchiveReader, ClassReferenceToAnObjectIndexIsRefused) {
  // Class CChars takes index 1, its object index 2; 0x8002 names the object.
  const Bytes in = {0xFF, 0xFF, 1, 0, 6, 0, 'C', 'C', 'h', 'a', 'r', 's', 0x02, 0x80};
  const ClassRegistry reg = TestRegistry();
  ArchiveReader r(in, reg);
  EXPECT_EQ(r.ObjectTag(), "CChars");
  EXPECT_THROW(r.ObjectTag(), ArchiveError);
}

// The two zero bytes form the null tag, which reads as no class: nullopt, not an error.
TEST(ArchiveReader, NullTag) {
  const Bytes in = {0x00, 0x00};
  const ClassRegistry reg = TestRegistry();
  ArchiveReader r(in, reg);
  EXPECT_EQ(r.ObjectTag(), std::nullopt);
}

}  // namespace
}  // namespace pv570
