// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file record and the JSON form of a component class, both from its one
// field description (FieldDescription.h). A class derives from
// DescribedComponent<Itself, ItsBase> and gives:
//   static constexpr const char* kClassName   the name in project files
//   static constexpr ComponentKind kKind      its kind code
//   template <class Self, class D> static void DescribeFields(Self&, D&)
//   bool operator==(const Derived&) const = default;   (for SameFields)
// and gets Clone() and SameFields() from here.

#include <memory>

#include "core/components/CBase.h"
#include "core/components/FieldDescription.h"

namespace pv570 {

template <class Derived, class Base>
class DescribedComponent : public Base {
 public:
  const char* ClassName() const override { return Derived::kClassName; }
  std::unique_ptr<CBase> Clone() const override { return std::make_unique<Derived>(self()); }
  bool SameFields(const CBase& other) const override {
    const auto* same = dynamic_cast<const Derived*>(&other);
    return same != nullptr && *same == self();
  }

  void Serialize(ArchiveWriter& ar) const override {
    FileFieldWriter out(ar);
    Derived::DescribeFields(self(), out);
  }
  void Serialize(ArchiveReader& ar) override {
    FileFieldReader in(ar);
    Derived::DescribeFields(self(), in);
  }
  void ToJson(Json& j) const override {
    JsonFieldWriter out(j);
    Derived::DescribeFields(self(), out);
  }
  void ReadJson(JsonObjectIn& in) override {
    JsonFieldReader fields(in);
    Derived::DescribeFields(self(), fields);
    fields.Done();
  }
  void VisitTexts(const CBase::TextVisit& visit) const override {
    TextFieldVisitor<const CBase::TextVisit> texts(visit);
    Derived::DescribeFields(self(), texts);
  }

 protected:
  explicit DescribedComponent(const ProtocolProfile& protocol) : Base(protocol) {}
  DescribedComponent(const DescribedComponent&) = default;
  DescribedComponent& operator=(const DescribedComponent&) = default;

 public:
  bool operator==(const DescribedComponent&) const = default;

 protected:

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
  const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace pv570
