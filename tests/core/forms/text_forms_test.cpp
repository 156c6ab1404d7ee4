// SPDX-License-Identifier: GPL-3.0-or-later
// The text, dynamic text and picture pages' rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/ComponentMessages.h"
#include "core/forms/DynamicTextForm.h"
#include "core/forms/FormMessages.h"
#include "core/forms/PictureForm.h"
#include "core/forms/TextForm.h"
#include "core/forms/form_support.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

using Cell = DynamicTextForm::Cell;
// Column indices passed to BeginEdit, CellText and the Cell pairs in the tests below.
constexpr int kValue = DynamicTextForm::kValueColumn;
constexpr int kText = DynamicTextForm::kTextColumn;

// The x range is 192 dots minus 8 per text byte, and y runs 0..48 for a 16-dot line on the 64-dot
// panel.
TEST(TextForm, PositionRangeFollowsTheTextAndItsSize) {
  const ProtocolProfile profile = ProfileOf(3);
  TextForm form(CChars(profile, {0, 0}, "ABC"), profile);
  // Setting x clamps it rather than refusing it: 190 is above 168, so 168 is stored.
  form.SetX(190);
  EXPECT_EQ(form.component().x, 168);  // 192 - 3 cells of 8 dots
  EXPECT_EQ(form.y(), (NumField{0, 0, 48}));
  ASSERT_TRUE(form.SetText("温度"));
  // The component stores GBK bytes, not the UTF-8 that was typed.
  EXPECT_EQ(form.component().text, "\xCE\xC2\xB6\xC8");
  // Two Chinese characters are 4 GBK bytes, so 192 - 4 * 8 = 160.
  EXPECT_EQ(form.x().maximum, 160);
  form.SetY(60);
  form.SetDoubleSize(true);
  // Now 64 x 32 dots: pulled back left and up to fit the panel.
  EXPECT_EQ(form.x(), (NumField{128, 0, 128}));
  EXPECT_EQ(form.y(), (NumField{32, 0, 32}));
  form.SetInverse(true);
  EXPECT_EQ(form.component().inverse, 1);
  // Double size changes the dot size only, not the 24-byte limit on the text.
  EXPECT_EQ(form.text().byteLimit, 24u);
}

// Every refused input is checked to leave the stored "AB" and its error message as given.
TEST(TextForm, RefusesWhatThePanelCannotShowOrHold) {
  const ProtocolProfile profile = ProfileOf(3);
  TextForm form(CChars(profile, {0, 0}, "AB"), profile);
  struct Case {
    const char* typed;
    std::string message;
  } cases[] = {
      {"A丂", msg::CharacterNotOnPanel("丂", "0x8140")},  // GBK, but not GB2312
      {"A😀", msg::CharacterNotOnPanel("😀", "-")},        // no GBK form at all
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", msg::TextFieldFull(24)},
      {"一二三四五六七八九十一二三", msg::TextFieldFull(24)},  // 26 bytes
  };
  for (const Case& c : cases) {
    const Status status = form.SetText(c.typed);
    ASSERT_FALSE(status) << c.typed;
    EXPECT_EQ(status.error(), c.message);
    EXPECT_EQ(form.component().text, "AB");
  }
  // Exactly 24 bytes is accepted where 25 was refused.
  EXPECT_TRUE(form.SetText("ABCDEFGHIJKLMNOPQRSTUVWX"));  // 24 bytes fit
  // Twelve Chinese characters are 24 GBK bytes, one character fewer than the refused case.
  EXPECT_TRUE(form.SetText("一二三四五六七八九十一二"));
  EXPECT_TRUE(form.SetText(""));
  // An empty text is zero dots wide, so the x maximum is the full 192.
  EXPECT_EQ(form.x().maximum, 192);
}

// 24 characters at 8 dots fill all 192 dots, so x is fixed at 0; doubled, the text is wider than
// the panel and the range collapses further.
TEST(TextForm, TwentyFourDoubleSizeCharactersLeaveNoRoomToMove) {
  const ProtocolProfile profile = ProfileOf(3);
  TextForm form(CChars(profile, {0, 0}, std::string(24, 'A')), profile);
  EXPECT_EQ(form.x(), (NumField{0, 0, 0}));
  form.SetDoubleSize(true);
  EXPECT_EQ(form.x().minimum, form.x().maximum);  // the box is disabled
}

// Row 0 of the new component holds the value 1 and the text "ON", as the later checks show.
DynamicTextForm NewDynamic(const ProtocolProfile& profile) {
  return DynamicTextForm(CDynamic(profile, {0, 0}, "ON"), profile);
}

// Rows 5 and 63 hold no value, so a click on their text column is turned into an edit of their
// value column, while row 0, which holds a value, is edited where it was clicked; BeginEdit
// returns the cell it chose, and editing() reports the same cell until EndEdit.
TEST(DynamicTextForm, AClickOnTheTextOfAnEmptyRowEditsItsValue) {
  DynamicTextForm form = NewDynamic(ProfileOf(3));
  struct Case {
    Cell clicked, edited;
  } cases[] = {
      {{0, kText}, {0, kText}},
      {{0, kValue}, {0, kValue}},
      {{5, kText}, {5, kValue}},
      {{63, kText}, {63, kValue}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form.BeginEdit(c.clicked.row, c.clicked.column), c.edited);
    EXPECT_EQ(form.editing(), c.edited);
  }
  form.EndEdit();
  EXPECT_FALSE(form.editing());
  EXPECT_EQ(form.rowCount(), 64);
  EXPECT_EQ(form.CellText(0, kValue), "1");
  EXPECT_EQ(form.CellText(0, kText), "ON");
}

// Values are clamped, not refused, and the x range follows the widest text in use.
TEST(DynamicTextForm, StoringCells) {
  DynamicTextForm form = NewDynamic(ProfileOf(3));
  form.StoreValue(5, 26);
  EXPECT_EQ(form.CellText(5, kValue), "26");
  ASSERT_TRUE(form.StoreText(5, "运行中"));
  EXPECT_EQ(form.component().texts[5], "\xD4\xCB\xD0\xD0\xD6\xD0");
  // "运行中" is 6 GBK bytes, so 192 - 48 = 144.
  EXPECT_EQ(form.x().maximum, 192 - 6 * 8);  // the longest text sets the width
  form.StoreValue(6, 70000);  // beyond the word
  EXPECT_EQ(form.component().values[6], 65535);
  EXPECT_EQ(form.CellText(6, kValue), "65535");
  // An emptied value takes the row out of use and empties its text.
  form.StoreValue(5, std::nullopt);
  EXPECT_EQ(form.CellText(5, kValue), "");
  EXPECT_EQ(form.CellText(5, kText), "");
  EXPECT_EQ(form.component().values[5], 0);
  // Once row 5 is emptied, the widest text left is "ON", 2 bytes: 192 - 16 = 176.
  EXPECT_EQ(form.x().maximum, 192 - 2 * 8);
  // No text without a value, nothing the panel cannot show, 24 bytes at most.
  EXPECT_FALSE(form.StoreText(7, "A"));
  EXPECT_EQ(form.StoreText(0, "丂").error(), msg::CharacterNotOnPanel("丂", "0x8140"));
  EXPECT_EQ(form.StoreText(0, std::string(25, 'x')).error(), msg::TextFieldFull(24));
  EXPECT_EQ(form.component().texts[0], "ON");
  EXPECT_EQ(form.TextEdit(0), (TextField{"ON", 24}));
}

// In HEX/BCD mode the values are unsigned: -5 clamps to 0, 26 shows as "1a" and 255 as "ff".
TEST(DynamicTextForm, ModeShowsValuesInItsBaseAndEndsTheEdit) {
  DynamicTextForm form = NewDynamic(ProfileOf(3));
  form.StoreValue(1, 26);
  form.SetSigned(true);
  form.StoreValue(2, -5);
  // An edit is open here so that the check after SetMode shows the mode change ends it.
  form.BeginEdit(1, kValue);
  // Signed decimal values take the full signed word range.
  EXPECT_EQ(form.ValueEdit(2), (NumField{-5, -32768, 32767, NumBase::Signed}));
  form.SetMode(DynamicTextForm::kModeHexBcd);
  EXPECT_EQ(form.component().decimalMode, 0);
  EXPECT_EQ(form.signedNumber(), (CheckField{false, false}));
  EXPECT_EQ(form.CellText(1, kValue), "1a");
  EXPECT_EQ(form.CellText(2, kValue), "0");  // clamped to 0..65535
  EXPECT_FALSE(form.editing());
  EXPECT_EQ(form.ValueEdit(1), (NumField{26, 0, 65535, NumBase::Hex}));
  form.StoreValue(3, 255);
  EXPECT_EQ(form.CellText(3, kValue), "ff");
  form.SetSigned(true);  // disabled in HEX/BCD
  EXPECT_EQ(form.component().signedFlag, 0);
  form.SetMode(DynamicTextForm::kModeDecimal);
  EXPECT_EQ(form.CellText(1, kValue), "26");
  EXPECT_EQ(form.CellText(3, kValue), "255");
  EXPECT_EQ(form.CellText(4, kValue), "");  // unused rows stay unused
}

// Signed rows are shown with a leading "+"; the area picks the width the values are clamped into.
TEST(DynamicTextForm, SignAndAreaClampTheValuesIntoTheirRange) {
  const ProtocolProfile profile = ProfileOf(1);  // "B" one byte, "W" a word, "D" 32-bit
  DynamicTextForm form = NewDynamic(profile);
  form.SetArea(1);
  form.StoreValue(1, 40000);
  form.StoreValue(2, 300);
  form.SetSigned(true);
  // Area 1 is a word: 40000 becomes 32767 once signed.
  EXPECT_EQ(form.CellText(1, kValue), "+32767");
  form.SetArea(0);
  EXPECT_EQ(form.valueRange(), (DynamicTextForm::ValueRange{-128, 127}));
  // Area 0 is one byte: signed, 32767 and 300 both fall to 127.
  EXPECT_EQ(form.CellText(1, kValue), "+127");
  EXPECT_EQ(form.CellText(2, kValue), "+127");
  form.StoreValue(3, -100);
  form.SetSigned(false);
  // Made unsigned, the -100 stored in row 3 clamps to 0.
  EXPECT_EQ(form.CellText(3, kValue), "0");
  form.SetArea(2);  // 32-bit areas still take 16-bit values
  EXPECT_EQ(form.valueRange(), (DynamicTextForm::ValueRange{0, 65535}));
}

// The file has no byte for "有符号数": the rows carry it, so that ticking
// the box is an edit of the component that comes back from the project file
// and from its JSON form.
TEST(DynamicTextForm, SignSurvivesSaveAndReopenInBothForms) {
  // Each pass writes the edited component to both the binary project file and the JSON text, reads
  // both back, and expects the same fields and the same sign.
  const ProtocolProfile profile = ProfileOf(3);
  Project p = NewProject(3);
  const CDynamic& original = Add<CDynamic>(p, 0, 0, 0, "ON");
  for (const bool isSigned : {true, false}) {
    SCOPED_TRACE(isSigned);
    DynamicTextForm form(original, profile);
    form.StoreValue(1, 2);
    form.SetSigned(isSigned);
    // Row 0 holds 1 from the constructor, so with the sign it reads "+1".
    EXPECT_EQ(form.CellText(0, kValue), isSigned ? "+1" : "1");
    EXPECT_EQ(form.CellText(1, kValue), isSigned ? "+2" : "2");
    Project edited = NewProject(3);
    edited.screens[0].components.push_back(form.component().Clone());
    auto kdp = ReadProject(WriteProject(edited), NewProject(3));
    auto json = ProjectFromJsonText(ProjectToJsonText(edited), NewProject(3));
    ASSERT_TRUE(kdp.ok() && json.ok());
    for (const Project* back : {&*kdp, &*json}) {
      // The reference form of dynamic_cast throws std::bad_cast if the first component read back
      // is not a CDynamic.
      const auto& reopened = dynamic_cast<const CDynamic&>(*back->screens[0].components[0]);
      EXPECT_TRUE(reopened.SameFields(form.component()));
      EXPECT_EQ(DynamicTextForm(reopened, profile).signedNumber().checked, isSigned);
    }
  }
  // Ticking the box alone rewrites the row strings, so the component differs from the original and
  // is an edit by itself.
  DynamicTextForm ticked(original, profile);
  ticked.SetSigned(true);
  EXPECT_FALSE(ticked.component().SameFields(original)) << "a step of its own";
}

// What a file written elsewhere says about the sign: a used row written with
// a sign or holding a negative value, in decimal mode.
TEST(DynamicTextForm, SignIsReadFromTheRows) {
  // Only the row fields differ; the sign is never given directly and must be inferred when the
  // file is read.
  const struct {
    const char* rows;  // decimalMode, values and valueStrings as JSON
    bool isSigned;
  } cases[] = {
      {R"("decimalMode": 1, "values": [5, -3], "valueStrings": ["5", "-3"])", true},
      {R"("decimalMode": 1, "values": [5, 7], "valueStrings": ["5", "7"])", false},
      {R"("decimalMode": 1, "values": [5], "valueStrings": ["+5"])", true},
      {R"("decimalMode": 1, "values": [-1, 2], "valueStrings": ["", "2"])", false},  // row 1 unused
      {R"("decimalMode": 0, "values": [255], "valueStrings": ["ff"])", false},
      {R"("decimalMode": 1, "values": [], "valueStrings": [])", false},
  };
  // Each case is spliced into a one-screen JSON project before loading.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const std::string text = std::string(R"({"format": "pv570-project", "version": 1, "protocol": 3, "screens": [
        {"number": 1, "components": [{"class": "CDynamic", "x": 0, "y": 0, )") + c.rows + "}]}]}";
    auto project = ProjectFromJsonText(text, NewProject(3));
    ASSERT_TRUE(project.ok()) << project.error();
    const auto& d = dynamic_cast<const CDynamic&>(*project->screens[0].components[0]);
    // The flag is already set on the loaded component, before any form is built on it.
    EXPECT_EQ(d.signedFlag, c.isSigned ? 1 : 0);
    EXPECT_EQ(DynamicTextForm(d, ProfileOf(3)).signedNumber().checked, c.isSigned);
  }
}

// Among these cases only protocol 1 with area 0 unsigned gives a byte range; every other case
// gives a 16-bit range.
TEST(DynamicTextForm, ValueRangeOfTheProtocolFamilies) {
  struct Case {
    uint8_t protocol;
    int area;
    bool isSigned;
    DynamicTextForm::ValueRange want;
  } cases[] = {
      {3, 0, false, {0, 65535}},  {3, 0, true, {-32768, 32767}}, {1, 0, false, {0, 255}},
      {1, 2, true, {-32768, 32767}}, {31, 0, false, {0, 65535}}, {31, 3, true, {-32768, 32767}},
      {0, 0, false, {0, 65535}},  {44, 1, false, {0, 65535}},    {15, 0, false, {0, 65535}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("protocol " + std::to_string(c.protocol));
    EXPECT_EQ(DynamicTextForm::ValueRangeFor(ProfileOf(c.protocol), c.area, c.isSigned), c.want);
  }
}

// Rows with no value string stay empty, even when a text is left in them.
TEST(DynamicTextForm, ReformatLeavesRowsOutOfUseAlone) {
  const ProtocolProfile profile = ProfileOf(3);
  CDynamic d(profile, {0, 0}, "A");
  d.texts[4] = "left over";  // a file may hold a text without a value
  d.values[7] = 12;
  d.valueStrings[7] = "012";
  DynamicTextForm::ReformatValues(d, DynamicTextForm::kModeHexBcd, 10, 0);
  EXPECT_EQ(d.valueStrings[0], "1");
  EXPECT_EQ(d.valueStrings[4], "");
  // Row 7's 12 comes out as 10 and is then written in hex as "a".
  EXPECT_EQ(d.values[7], 10);
  EXPECT_EQ(d.valueStrings[7], "a");
  DynamicTextForm::ReformatValues(d, 2, 10, 0);  // no such mode: nothing changes
  EXPECT_EQ(d.valueStrings[7], "a");
}

// On protocol 31 the sub type field is shown, and address, area and sub type together set the
// stored sub address and parameter fields.
TEST(DynamicTextForm, AddressFieldsAndParameterAsOnTheRegisterPage) {
  const ProtocolProfile profile = ProfileOf(31);
  DynamicTextForm form = NewDynamic(profile);
  EXPECT_TRUE(form.subType().shown);
  form.SetAddress(9);
  form.SetArea(2);  // "AI"
  form.SetSubType(13);  // "Value"
  EXPECT_EQ(form.component().subAddress, 69);
  EXPECT_EQ(form.component().paramType, 100);
  EXPECT_EQ(form.component().paramAddress, 3 * 256 + 9);
  const ProtocolProfile modbus = ProfileOf(3);
  DynamicTextForm plain = NewDynamic(modbus);
  EXPECT_FALSE(plain.subType().shown);
  EXPECT_EQ(plain.station(), (NumField{1, 1, 247}));
  // Station 0 is below the 1..247 range and is stored as 1.
  plain.SetStation(0);
  plain.SetSettable(true);
  EXPECT_EQ(plain.component().station, 1);
  EXPECT_EQ(plain.component().settable, 1);
}

// A 10 x 12 picture can move within 192 - 10 = 182 across and 64 - 12 = 52 down.
TEST(PictureForm, PositionWithinThePanelAndReadOnlySize) {
  const ProtocolProfile profile = ProfileOf(3);
  const std::vector<uint8_t> rgb(10 * 12 * 3, 255);
  auto picture = CUpLoadPic::FromPixels(profile, {0, 0}, 10, 12, rgb);
  ASSERT_TRUE(picture);
  PictureForm form(**picture);
  EXPECT_EQ(form.x(), (NumField{0, 0, 182}));
  EXPECT_EQ(form.y(), (NumField{0, 0, 52}));
  // Width and height are fixed by the pixels: the width field's range is just 10, and its last
  // member is false.
  EXPECT_EQ(form.width(), (NumField{10, 10, 10, NumBase::Decimal, false}));
  EXPECT_EQ(form.height().value, 12);
  form.SetX(200);
  form.SetY(-3);
  // Both positions are clamped: 200 to 182 and -3 to 0.
  EXPECT_EQ(form.component().x, 182);
  EXPECT_EQ(form.component().y, 0);
}

}  // namespace
}  // namespace pv570::test
