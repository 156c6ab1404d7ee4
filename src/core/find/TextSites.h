// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of a project that a person writes: screen descriptions, the
// texts of text components, the rows of dynamic texts and the alarm list's
// texts. Find, replace and the table walk them through here, so the three
// agree on what a text is, where it is and how long it may be.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/find/FindHit.h"
#include "core/find/ProjectChanges.h"
#include "core/project/Project.h"

namespace pv570 {

struct TextSite {
  uint16_t screenNumber = 0;  // 0: the alarm list
  ScreenId screenId = 0;
  ComponentId componentId = 0;  // 0: a description or an alarm text
  size_t position = 0;          // the component's place in its list, from 1
  uint8_t kind = 0;
  const char* field = "";       // a name of `field`
  std::optional<size_t> row;    // dynamic text rows and alarm texts, from 0
  const std::string* gbk = nullptr;
};

// Screens in list order (each description, then its components in list
// order, dynamic text rows in use or holding a text), then the alarm texts.
void ForEachText(const Project& project, const std::function<void(const TextSite&)>& visit);

// A project text in UTF-8 (ASCII as it stands, without a conversion).
std::string TextToUtf8(const std::string& gbk);

// The hit the site makes (its text shown in UTF-8).
FindHit TextHit(const TextSite& site);

// Puts `gbk` into the working copy of the site's owner. False when the
// project no longer holds the site.
bool WriteText(ProjectChanges& changes, const FindHit& site, std::string gbk);

// The GBK text the project holds now at the hit's place, or nullopt.
std::optional<std::string> TextAt(const Project& project, const FindHit& hit);

// The most a text field takes, by its name, as its page lets the user type.
size_t TextByteLimit(const std::string& fieldName);

}  // namespace pv570
