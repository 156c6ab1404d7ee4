// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/components/ComponentClassKind.h"
#include "core/components/ComponentClasses.h"
#include "core/components/ComponentFactory.h"
#include "record_support.h"

namespace pv570 {
namespace {

// The one class list drives the archive registry, the factory, the kind of a
// class and the JSON reader: each must know every class, by the same name.
TEST(ComponentClasses, EveryListedClassIsKnownEverywhereByItsName) {
  int classes = 0;
  ComponentClasses::ForEach([&]<class C>() {
    ++classes;
    const std::string name = C::kClassName;
    EXPECT_EQ(ProjectClassRegistry().SchemaOf(name), 1) << name;
    auto made = CreateComponentByClass(name, test::Profile(3));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->ClassName(), name);
    EXPECT_EQ(ClassKind(*made), C::kKind) << name;
    EXPECT_EQ(made->Kind(), C::kKind) << name;
    // A fresh component's JSON reads back into the same file record.
    Json j;
    made->ToJson(j);
    if (name == "CUpLoadPic") return;  // a picture without an image has no JSON form
    auto back = CreateComponentByClass(name, test::Profile(3));
    ASSERT_TRUE(back->FromJson(j).ok()) << name;
    EXPECT_EQ(test::Written(*back), test::Written(*made)) << name;
  });
  EXPECT_EQ(classes, 8);
  EXPECT_EQ(CreateComponentByClass("CBase", test::Profile(3)), nullptr);
  EXPECT_EQ(ProjectClassRegistry().SchemaOf("CLightFunc"), -1);
}

}  // namespace
}  // namespace pv570
