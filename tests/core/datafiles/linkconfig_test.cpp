// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/datafiles/DataFileMessages.h"
#include "core/datafiles/LinkConfig.h"

namespace pv570 {
namespace {

TEST(LinkConfig, ReadsEveryKey) {
  // The text covers a comment line, an empty line, a trailing comment, a key with no spaces around
  // '=', a CRLF line and hex values.
  const auto config = ParseLinkConfig(
      "# comment\n"
      "\n"
      "ca = 0x1234   # trailing comment\n"
      "ck=0x5\n"
      "perm = 15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0\r\n"
      "tick_ms = 1\n",
      "link.conf");
  ASSERT_TRUE(config.ok()) << config.error();
  EXPECT_EQ(config->addressConstant, 0x1234);
  EXPECT_EQ(config->dataConstant, 0x05);
  EXPECT_EQ(config->permutation[0], 15);
  EXPECT_EQ(config->permutation[15], 0);
  // tick_ms is in milliseconds and may be fractional, since the built-in value is 15.625 ms.
  EXPECT_EQ(config->tickLength(), std::chrono::milliseconds(1));
}

TEST(LinkConfig, KeysLeftOutKeepTheBuiltInValues) {
  const auto config = ParseLinkConfig("ck = 200\n", "link.conf");
  ASSERT_TRUE(config.ok()) << config.error();
  LinkConfig expected;
  expected.dataConstant = 200;
  // Only ck changes, and a decimal value is accepted. Every other field keeps the value of a
  // default LinkConfig.
  EXPECT_EQ(*config, expected);
  EXPECT_EQ(LinkConfig{}.tickLength(), std::chrono::nanoseconds(15'625'000));
}

TEST(LinkConfig, TheShippedFileHoldsTheBuiltInValues) {
  std::ifstream in(PV570_SOURCE_DIR "/data/link.conf");
  std::stringstream text;
  text << in.rdbuf();
  const auto config = ParseLinkConfig(text.str(), "data/link.conf");
  ASSERT_TRUE(config.ok()) << config.error();
  // The file in data must parse to exactly the defaults, so changing a default also means changing
  // that file.
  EXPECT_EQ(*config, LinkConfig{});
}

TEST(LinkConfig, MissingFileGivesTheBuiltInValues) {
  // A folder without a config file is not an error: the defaults are returned.
  const auto config = LoadLinkConfig("/nonexistent-pv570-dir");
  ASSERT_TRUE(config.ok()) << config.error();
  EXPECT_EQ(*config, LinkConfig{});
}

TEST(LinkConfig, BadLineIsNamed) {
  // The rules these lines break: ca fits 16 bits, ck fits 8 bits, perm has exactly 16 distinct
  // entries from 0 to 15, tick_ms is a number above zero, no more than a second, and not rounded
  // down to zero time, keys are known, each line has '=', and no key appears twice.
  const char* bad[] = {
      "ca = 0x10000",                          // above 16 bits
      "ca = 0x",                               // no digits
      "ca = 12ab",                             // trailing junk
      "ck = 256",                              // above 8 bits
      "ck = -1",                               //
      "perm = 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14",      // 15 entries
      "perm = 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,14",   // repeated
      "perm = 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,16",   // out of range
      "perm = 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0", // 17 entries
      "tick_ms = 0",                           //
      "tick_ms = -15.625",                     //
      "tick_ms = fast",                        //
      "tick_ms = 1e9",                         // above a second
      "tick_ms = .0000000000000562",           // rounds to no time at all
      "speed = 115200",                        // unknown key
      "ca 0x3A5C",                             // no '='
      "ck = 0x10",                             // given twice (line 1 has ck too)
  };
  for (const char* line : bad) {
    const auto config = ParseLinkConfig(std::string("ck = 0x10\n\n") + line + "\n", "/data/link.conf");
    ASSERT_FALSE(config.ok()) << line;
    // The message names the file, the line number and the line's own text.
    EXPECT_EQ(config.error(), msg::LinkConfigError("/data/link.conf", 3, line)) << line;
  }
}

}  // namespace
}  // namespace pv570
