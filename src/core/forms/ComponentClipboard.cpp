// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/ComponentClipboard.h"

#include <optional>

#include "core/archive/JsonFields.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/ComponentFactory.h"
#include "core/components/ComponentMessages.h"
#include "core/components/TextEncode.h"
#include "core/forms/DynamicTextForm.h"

namespace pv570 {
namespace {

// These are the keys of the two clipboard forms. ComponentsFromClipboard tells the forms apart
// only by whether kListKey is present.
constexpr const char* kClassKey = "class";
constexpr const char* kComponentKey = "component";
constexpr const char* kListKey = "components";

// The most a page lets the user type into a text field, by the field's
// name; a text the page does not edit is held to what a record carries.
size_t TypedLimit(std::string_view field) {
  // Field names come from each component's VisitTexts. For example, a dynamic text row ("texts")
  // is held to the 24 bytes its page allows.
  if (field == "text") return CChars::kMaxTextBytes;
  if (field == "texts") return DynamicTextForm::kMaxTextBytes;
  return kMaxEncodedTextBytes;
}

Status CheckTexts(const CBase& component) {
  std::optional<std::string> fault;
  component.VisitTexts([&fault](const char* field, const std::string& gbk) {
    // Only the first failing text is kept and later fields are skipped, so the error names the
    // first field in visiting order.
    if (fault) return;
    if (Status st = CheckPanelText(gbk, TypedLimit(field)); !st) fault = st.error();
  });
  if (fault) return Error{*fault};
  // The row count is checked only after every text passes, so a copy failing both reports the text
  // message.
  if (auto* dynamic = dynamic_cast<const CDynamic*>(&component); dynamic && dynamic->RowCount() > CDynamic::kRows) {
    return Error{msg::DynamicTextTooManyRows(dynamic->RowCount(), CDynamic::kRows)};
  }
  return Status::Ok();
}

Json ClipboardObject(const CBase& component) {
  Json fields;
  component.ToJson(fields);
  Json j;
  j[kClassKey] = component.ClassName();
  j[kComponentKey] = std::move(fields);
  return j;
}

Result<std::unique_ptr<CBase>> ComponentFromObject(const Json& j, const ProtocolProfile& profile) {
  using Pasted = std::unique_ptr<CBase>;
  // Anything that is not a copy (not an object, no string class, no fields, an unknown class)
  // gives an empty pointer rather than an error, so foreign data pastes nothing.
  if (!j.is_object()) return Pasted{};
  const auto className = j.find(kClassKey);
  const auto fields = j.find(kComponentKey);
  if (className == j.end() || !className->is_string() || fields == j.end()) return Pasted{};
  Pasted component = CreateComponentByClass(className->get_ref<const std::string&>(), profile);
  if (!component) return Pasted{};
  // Fields are read first and then held to the page limits; each step stops at its first error.
  if (Status read = component->FromJson(*fields, kComponentKey); !read) return Error{read.error()};
  if (Status texts = CheckTexts(*component); !texts) return Error{texts.error()};
  // Clamping comes last, so a valid component lying partly off the canvas is moved onto it, not
  // refused.
  component->ClampToCanvas();
  return component;
}

}  // namespace

// dump(2) writes the JSON indented two spaces per level.
std::string ComponentToClipboard(const CBase& component) { return ClipboardObject(component).dump(2); }

Result<std::unique_ptr<CBase>> ComponentFromClipboard(std::string_view text, const ProtocolProfile& profile) {
  auto j = ParseJsonText(std::string(text));
  // Text that does not parse as JSON is another program's data: nothing to paste, not an error.
  if (!j) return std::unique_ptr<CBase>{};
  return ComponentFromObject(*j, profile);
}

std::string ComponentsToClipboard(std::span<const CBase* const> components) {
  // A single component uses the one-object form, so its text is the same as ComponentToClipboard's
  // and either reader accepts it.
  if (components.size() == 1) return ComponentToClipboard(*components.front());
  Json list = Json::array();
  for (const CBase* c : components) list.push_back(ClipboardObject(*c));
  Json j;
  j[kListKey] = std::move(list);
  return j.dump(2);
}

Result<std::vector<std::unique_ptr<CBase>>> ComponentsFromClipboard(std::string_view text,
                                                                    const ProtocolProfile& profile) {
  std::vector<std::unique_ptr<CBase>> pasted;
  auto j = ParseJsonText(std::string(text));
  if (!j || !j->is_object()) return pasted;
  const auto list = j->find(kListKey);
  // Without the list key the text is read as the one-component form.
  if (list == j->end()) {
    auto one = ComponentFromObject(*j, profile);
    if (!one) return Error{one.error()};
    if (*one) pasted.push_back(std::move(*one));
    return pasted;
  }
  // A list key that does not hold an array makes the whole text foreign data.
  if (!list->is_array()) return pasted;
  for (const Json& item : *list) {
    auto one = ComponentFromObject(item, profile);
    // An error in any member returns at once, so no member read before it is pasted.
    if (!one) return Error{one.error()};
    // A member that is no copy of a component makes the whole text another
    // program's data.
    if (!*one) return std::vector<std::unique_ptr<CBase>>{};
    pasted.push_back(std::move(*one));
  }
  return pasted;
}

}  // namespace pv570
