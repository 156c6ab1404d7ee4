// SPDX-License-Identifier: GPL-3.0-or-later
// The link the image asks for: the project's timeout where the protocol has one.
#include <gtest/gtest.h>

#include "core/modbus/ModbusLinkSettings.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

TEST(ModbusLinkSettings, TheProjectsTimeoutWhereTheProtocolHasOne) {
  struct Case {
    uint8_t protocol;
    uint16_t timeout;  // the project's
    int waited;        // ms
  };
  const Case cases[] = {
      {3, 1200, 1200},
      {3, 80, 80},
      {3, 0, 500},    // no wait at all is no setting: the usual one
      {19, 1200, 500},  // the protocol offers no timeout: the project's value means nothing
      {21, 1200, 500},
  };
  for (const Case& c : cases) {
    Project project = test::NewProject(c.protocol);
    project.settings.timeout = c.timeout;
    auto settings = LinkSettingsFromImage(test::CompileOk(project).bytes);
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_EQ(settings->timeout.count(), c.waited) << int(c.protocol) << " " << c.timeout;
  }
}

}  // namespace
}  // namespace pv570
