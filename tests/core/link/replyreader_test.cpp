// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "core/link/ReplyReader.h"
#include "link_support.h"

namespace pv570 {
namespace {

using V = ReplyVerdict;
using E = ReplyExpected;

const Bytes kIdentity{0x55, 0xAA, 0x0A, 0x82, 0x02, 0x03, 0x07, 0x00, 0x00, 0x97};

// Concatenates the given byte strings in order, so one case can feed several replies in a single
// Add call; an empty list gives an empty Bytes.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// One input, with the verdict expected from a reader waiting for an acknowledge and from one
// waiting for an identity.
struct Case {
  const char* name;
  Bytes bytes;
  V afterAcknowledgeFrame;  // handshake, link key, write
  V afterIdentify;
};

// Each case goes in one Add call to a reader of each expectation, which shows for example that
// only a kIdentity reader waits on past an acknowledge, while a refuse decides both.
TEST(ReplyReader, EveryLengthAndChecksum) {
  const Case cases[] = {
      {"nothing", {}, V::kWait, V::kWait},
      {"one byte", {0x55}, V::kWait, V::kWait},
      {"no sync", {0xAA, 0x55, 0x05, 0x05, 0x09}, V::kWait, V::kWait},
      // Length 5.
      {"acknowledge", test::kAck, V::kAccepted, V::kWait},
      {"acknowledge, bad checksum", {0x55, 0xAA, 0x05, 0x05, 0x00}, V::kRefused, V::kRefused},
      {"refuse", test::kRefuse, V::kRefused, V::kRefused},
      {"refuse, bad checksum", {0x55, 0xAA, 0x05, 0x04, 0x00}, V::kRefused, V::kRefused},
      {"other command", {0x55, 0xAA, 0x05, 0x07, 0x0B}, V::kWait, V::kWait},
      {"other command, bad checksum", {0x55, 0xAA, 0x05, 0x07, 0x00}, V::kRefused, V::kRefused},
      // Length 10.
      {"identity", kIdentity, V::kAccepted, V::kAccepted},
      {"identity, bad checksum", {0x55, 0xAA, 0x0A, 0x82, 2, 3, 7, 0, 0, 0x00}, V::kWait, V::kWait},
      {"10 bytes, other command", {0x55, 0xAA, 0x0A, 0x05, 2, 3, 7, 0, 0, 0x1A}, V::kRefused, V::kRefused},
      {"10 bytes, other command, bad checksum", {0x55, 0xAA, 0x0A, 0x05, 2, 3, 7, 0, 0, 0}, V::kRefused, V::kRefused},
      // Other lengths.
      {"length 6", {0x55, 0xAA, 0x06, 0x05, 0x00, 0x0A}, V::kWait, V::kWait},
      {"declared 10, five there", {0x55, 0xAA, 0x0A, 0x82, 0x02}, V::kWait, V::kWait},
      {"length below 5", {0x55, 0xAA, 0x03, 0x05, 0x09}, V::kWait, V::kWait},
      // Several replies: the first decisive one counts.
      {"acknowledge after noise", Join({{0x00, 0x7F}, test::kAck}), V::kAccepted, V::kWait},
      {"stray acknowledge, then identity", Join({test::kAck, kIdentity}), V::kAccepted, V::kAccepted},
      {"refuse, then acknowledge", Join({test::kRefuse, test::kAck}), V::kRefused, V::kRefused},
      {"ignored frame, then acknowledge", Join({{0x55, 0xAA, 0x06, 0x05, 0x00, 0x0A}, test::kAck}), V::kAccepted, V::kWait},
  };
  for (const Case& c : cases) {
    // A fresh reader for each case and each expectation, so no bytes left from an earlier case can
    // join the next one.
    ReplyReader forAck(E::kAcknowledge);
    EXPECT_EQ(forAck.Add(c.bytes), c.afterAcknowledgeFrame) << c.name << " (acknowledge expected)";
    ReplyReader forIdentity(E::kIdentity);
    EXPECT_EQ(forIdentity.Add(c.bytes), c.afterIdentify) << c.name << " (identity expected)";
  }
}

TEST(ReplyReader, ReplyInPiecesIsWaitedFor) {
  // The first five bytes of an identity look like a 5-byte frame with a
  // bad checksum; judged by its declared length it is half a reply.
  ReplyReader reader(E::kIdentity);
  // The identity reply arrives in pieces of 5, 4 and 1 bytes, so only the final piece completes
  // the frame and turns the verdict from kWait into kAccepted.
  EXPECT_EQ(reader.Add(std::span(kIdentity).first(5)), V::kWait);
  EXPECT_EQ(reader.Add(std::span(kIdentity).subspan(5, 4)), V::kWait);
  EXPECT_EQ(reader.Add(std::span(kIdentity).subspan(9)), V::kAccepted);
  // After acceptance, reply() holds the whole frame, gathered across all three Add calls.
  EXPECT_TRUE(std::ranges::equal(reader.reply(), kIdentity));

  ReplyReader byteByByte(E::kAcknowledge);
  // The loop stops one byte short (i + 1 < size), so each byte but the last gives kWait, and the
  // last byte, fed on the next line, completes the acknowledge.
  for (size_t i = 0; i + 1 < test::kAck.size(); ++i) EXPECT_EQ(byteByByte.Add(std::span(test::kAck).subspan(i, 1)), V::kWait);
  EXPECT_EQ(byteByByte.Add(std::span(test::kAck).last(1)), V::kAccepted);
}

TEST(ReplyReader, ClearForgetsHalfAReply) {
  ReplyReader reader(E::kAcknowledge);
  // Four bytes of an identity stay buffered as the start of a longer declared frame.
  EXPECT_EQ(reader.Add(std::span(kIdentity).first(4)), V::kWait);
  // Without Clear the acknowledge would be appended to those four stale bytes instead of being
  // read as a frame of its own.
  reader.Clear();
  EXPECT_EQ(reader.Add(test::kAck), V::kAccepted);
}

}  // namespace
}  // namespace pv570
