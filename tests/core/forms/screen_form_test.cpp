// SPDX-License-Identifier: GPL-3.0-or-later
// The screen properties page's rules.
#include <gtest/gtest.h>

#include "core/components/ComponentMessages.h"
#include "core/forms/ScreenForm.h"

namespace pv570::test {
namespace {

// The id 7 and number 2 differ, so the check on screen() shows the form reports the id, not the
// number.
CMainView Screen() {
  CMainView screen;
  screen.id = 7;
  screen.number = 2;
  screen.description = "Main";
  screen.upScreen = 1;
  screen.downScreen = 3;
  return screen;
}

TEST(ScreenForm, ShowsAndChangesTheScreensFields) {
  ScreenForm form(Screen());
  EXPECT_EQ(form.screen(), 7u);
  EXPECT_EQ(form.description().text, "Main");
  EXPECT_EQ(form.upScreen(), (NumField{1, 0, 65535}));
  EXPECT_EQ(form.downScreen(), (NumField{3, 0, 65535}));

  // The up and down screens clamp to 0..65535, so 70000 gives 65535 and -1 gives 0. The stored
  // description is the byte string shown, not the typed UTF-8 text.
  ASSERT_TRUE(form.SetDescription("温度"));
  form.SetUpScreen(70000);
  form.SetDownScreen(-1);
  EXPECT_EQ(form.fields(), (ScreenFields{"\xCE\xC2\xB6\xC8", 65535, 0}));
}

TEST(ScreenForm, RefusesCharactersThePanelCannotShow) {
  ScreenForm form(Screen());
  // A character the panel cannot show refuses the whole text. The error names the character and
  // its code, and the description keeps "Main".
  const Status status = form.SetDescription("A丂");
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), msg::CharacterNotOnPanel("丂", "0x8140"));
  EXPECT_EQ(form.description().text, "Main");
}

}  // namespace
}  // namespace pv570::test
