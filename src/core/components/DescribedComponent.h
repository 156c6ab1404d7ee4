#pragma once
// The file record and the JSON form of a component class, both from its one
// field description (FieldDescription.h). A class derives from
// DescribedComponent<Itself, ItsBase> and gives:
//   static constexpr const char* kClassName   the name in project files
//   static constexpr ComponentKind kKind      its kind code
//   template <class Self, class D> static void DescribeFields(Self&, D&)

#include "core/components/CBase.h"
#include "core/components/FieldDescription.h"

namespace pv570 {

template <class Derived, class Base>
class DescribedComponent : public Base {
 public:
  const char* ClassName() const override { return Derived::kClassName; }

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

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
  const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace pv570
