# SPDX-License-Identifier: GPL-3.0-or-later
# Most of a first build goes to parsing the same large headers again in
# every file: the standard library, Qt Widgets, GoogleTest and CLI11. Each
# family of targets therefore gets one precompiled header, built once and
# shared by every target of the family with the same flags; the test and
# command-line executables are also built as unity builds, a few files per
# translation unit.
#
# With PV570_FAST_BUILD=OFF every file is compiled on its own without a
# precompiled header: scripts/check-includes builds that way to show that
# each file includes what it uses.
option(PV570_FAST_BUILD "Precompiled headers and unity builds" ON)

set(PV570_PCH_STD
  <algorithm> <array> <chrono> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
  <functional> <map> <memory> <optional> <set> <span> <string> <string_view> <utility>
  <vector>)
set(PV570_PCH_QTGUI <QtCore/QtCore> <QtGui/QtGui>)
set(PV570_PCH_QTWIDGETS ${PV570_PCH_QTGUI} <QtWidgets/QtWidgets>)
set(PV570_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# The first target of a family builds the header; the others reuse it when
# their flags agree, which CMake requires of REUSE_FROM.
function(pv570_precompile target family)
  if(NOT PV570_FAST_BUILD)
    return()
  endif()
  get_property(origin GLOBAL PROPERTY PV570_PCH_ORIGIN_${family})
  if(origin)
    target_precompile_headers(${target} REUSE_FROM ${origin})
    return()
  endif()
  set_property(GLOBAL PROPERTY PV570_PCH_ORIGIN_${family} ${target})
  set(headers ${PV570_PCH_STD})
  # The family's name says what its targets link: Qt Widgets, Qt Gui only,
  # GoogleTest, CLI11.
  if(family MATCHES "widgets")
    list(APPEND headers ${PV570_PCH_QTWIDGETS})
  elseif(family MATCHES "qtgui")
    list(APPEND headers ${PV570_PCH_QTGUI})
  endif()
  if(family MATCHES "test")
    list(APPEND headers ${PV570_PCH_TEST})
  endif()
  if(family MATCHES "cli")
    list(APPEND headers <CLI/CLI.hpp> <iostream>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(pv570_unity target batch)
  if(PV570_FAST_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# mold links a test program in a fraction of the default linker's time; the
# output is the same kind of executable, with the same hardening.
if(PV570_FAST_BUILD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=mold" PV570_LINKER_MOLD)
  if(PV570_LINKER_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()
