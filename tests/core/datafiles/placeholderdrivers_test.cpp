// SPDX-License-Identifier: GPL-3.0-or-later
// The placeholder driver files the build generates into bin/data.
#include <gtest/gtest.h>

#include <string>

#include "core/datafiles/DriverFile.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

const std::string kDataDir = PV570_BUILD_BIN "/data";

TEST(PlaceholderDrivers, EveryProtocolButFortyOneWithTheVersionOfItsFile) {
  std::vector<uint8_t> expectedCodes;
  // Protocol codes 1 to 44 without 41: 43 codes, listed in slot order.
  for (int code = 1; code <= 44; ++code) {
    if (code != 41) expectedCodes.push_back(static_cast<uint8_t>(code));
  }
  struct File {
    std::string name;
    uint8_t version;
  } files[] = {{"NorvaleP1.dat", 1}, {"NorvaleP12.dat", 2}, {"NorvaleP14.dat", 4}};
  for (const File& f : files) {
    const std::vector<uint8_t> bytes = test::ReadBytes(kDataDir + "/" + f.name);
    // The size is one leading byte plus 43 slots of 32788 bytes, one slot per code.
    EXPECT_EQ(bytes.size(), 1u + 43u * 32788u) << f.name;
    auto codes = ParseDriverCodes(bytes, f.name);
    ASSERT_TRUE(codes.ok()) << codes.error();
    EXPECT_EQ(*codes, expectedCodes) << f.name;

    // Protocol 3 is the third code, so it sits in slot index 2.
    auto driver = LoadDriver(kDataDir, f.name, 3);
    ASSERT_TRUE(driver.ok()) << driver.error();
    EXPECT_EQ(driver->position, 2);
    EXPECT_EQ(driver->version, f.version) << f.name;
    // The placeholder driver is 387 bytes (256 + 3 + 128), much less than its slot.
    EXPECT_EQ(driver->bytes.size(), 256u + 3u + 128u);
    const std::string text(driver->bytes.begin(), driver->bytes.end());
    const std::string line = "PV570 PLACEHOLDER DRIVER protocol 3 version " + std::to_string(f.version) + "\n";
    EXPECT_EQ(text.rfind(line, 0), 0u) << text.substr(0, 60);
    EXPECT_NE(text.find("PV570 PLACEHOLDER DRIVER TAIL protocol 3"), std::string::npos);
    // Slot space after the driver is zero.
    const size_t slotEnd = 1 + 3 * 32788;
    EXPECT_EQ(bytes[slotEnd - 1], 0) << f.name;
  }
}

}  // namespace
}  // namespace pv570
