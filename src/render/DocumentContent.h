// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the project document says, before it is laid out: every heading,
// label and table cell as UTF-8 text in the language messages are built in.
// Project texts (descriptions, component and alarm texts) are shown as they
// are, converted from GBK; the password is never shown, only whether one is
// set. Addresses are those of the address list (core/check), in the
// protocol's notation.

#include <string>
#include <vector>

#include "core/components/CBase.h"
#include "core/project/CMainView.h"
#include "core/project/Project.h"

namespace pv570 {

struct DocumentField {
  std::string label;
  std::string value;
};

using DocumentRow = std::vector<std::string>;

struct ScreenSection {
  const CMainView* screen = nullptr;
  std::string heading;  // "画面1: 主画面"
  std::vector<DocumentField> facts;  // description, up and down targets
  // One row per component in list order, cells as ComponentColumns().
  std::vector<DocumentRow> components;
};

struct DocumentContent {
  std::vector<DocumentField> project;  // file, protocol, counts, date
  std::vector<DocumentField> link;
  std::vector<DocumentField> panel;
  std::vector<ScreenSection> screens;
  // The alarm list's start coil; empty when the list holds no text.
  std::string alarmStart;
  std::vector<DocumentRow> alarms;  // cells as AlarmColumns()
  std::vector<std::string> addressColumns;
  std::vector<DocumentRow> addresses;
};

// No., component, x, y, station, PLC address, access, function.
std::vector<std::string> ComponentColumns();
// No., coil, text.
std::vector<std::string> AlarmColumns();

// `fileName` and `generated` are shown on the title page as given.
DocumentContent DescribeProject(const Project& project, const std::string& fileName, const std::string& generated);

// What the component does, in a few words ("4位数字, 1位小数; 可设定; ...").
std::string DescribeFunction(const CBase& component, const Project& project);

}  // namespace pv570
