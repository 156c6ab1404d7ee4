// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 table: the text and address table out and back in.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_support.h"

namespace pv570::testing {
namespace {

// Exporting the table and applying it unchanged must reproduce the project byte for byte, so the
// table carries every text and address it touches without changing them.
TEST(TableCommand, ExportThenApplyUnchangedGivesTheSameProject) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o demo.kdp").status, 0);
  RunResult r = box.Run("table demo.kdp -o demo.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  r = box.Run("table demo.kdp --apply demo.csv -o same.kdp");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(box.Read("same.kdp"), box.Read("demo.kdp"));
}

TEST(TableCommand, RefusedRowsGiveStatusOneAndWriteNothing) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o demo.kdp").status, 0);
  box.Write("edit.csv", "Screen,Component,Field,Row,Text,Area,Address,Sub-address,Bit\n99,1,text,,x,,,,\n");
  // English is forced for this run so that the whole error line can be compared exactly.
  const RunResult r = box.Run("table demo.kdp --apply edit.csv -o out.kdp", {.environment = "PV570_LANG=en", .stdoutTo = {}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "edit.csv: Line 2: Nothing in the project has this key!\n");
  // One refused row stops the whole apply, and no partial project is written.
  EXPECT_FALSE(box.Exists("out.kdp"));
}

// The steps build on one another. The table must exist before it can be applied, and demo.kdp is
// compared with the copy taken after the export.
TEST(TableCommand, ReplacesNothingWithoutForce) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o demo.kdp").status, 0);
  box.Write("demo.csv", "mine");
  EXPECT_EQ(box.Run("table demo.kdp -o demo.csv").status, 1);
  EXPECT_EQ(box.Read("demo.csv"), "mine");
  ASSERT_EQ(box.Run("table demo.kdp -o demo.csv --force").status, 0);
  const std::string project = box.Read("demo.kdp");
  // The project itself only with --force, and the table never.
  EXPECT_EQ(box.Run("table demo.kdp --apply demo.csv -o demo.kdp").status, 1);
  EXPECT_EQ(box.Run("table demo.kdp --apply demo.csv -o demo.csv --force").status, 2);
  EXPECT_EQ(box.Read("demo.kdp"), project);
  EXPECT_EQ(box.Run("table demo.kdp --apply demo.csv -o demo.kdp --force").status, 0);
  // After the forced apply, the file is rewritten but unchanged, since the table was exported from
  // this same project.
  EXPECT_EQ(box.Read("demo.kdp"), project);
}

}  // namespace
}  // namespace pv570::testing
