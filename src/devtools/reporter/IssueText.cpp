/*
 * Composes the summary and description of an issue report, and reads single values and errors out
 * of the JSON replies. Summaries are cut as UTF-32, so that no character is split, while their
 * length is counted in UTF-16 units. ProxyError::In rests on ExtractJsonKey, which searches the
 * reply at every depth through FindMember.
 */
#include "devtools/reporter/IssueText.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/storage/Json.h"
#include "engine/text/fonts/Utf8.h"
#include "foundations/native/MyNativeBindings.h"
#include "parents/links/MakerLinks.h"
#include "platform/DeviceFacts.h"
#include "platform/Product.h"

namespace Kelvora::JiraIssueGenerator {
namespace {

constexpr std::string_view kMakerPrefix = "com.kelvora.";
constexpr std::string_view kEllipsis = "...";
constexpr size_t kLongestSummary = 50;
// Characters above this take two UTF-16 units.
constexpr char32_t kLastSingleUnit = 0xFFFF;

/// As many whole characters as fit into that many UTF-16 units, in which the tracker counts.
std::u32string_view Beginning(std::u32string_view text, size_t units) {
  size_t used = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    used += text[index] > kLastSingleUnit ? 2 : 1;
    // With room for 3 units, a second two-unit character would bring the sum to 4, so only the
    // first is kept.
    if (used > units) {
      return text.substr(0, index);
    }
  }
  return text;
}

// Searches depth first and returns the first match in document order, so a nested "code" wins over
// an outer one that comes later. The result points into the given value and is valid only as long
// as that is.
const Json* FindMember(const Json& value, std::string_view key) {
  if (value.IsObject()) {
    for (const JsonMember& member : value.Members()) {
      if (const Json* found = member.name == key ? &member.value : FindMember(member.value, key)) {
        return found;
      }
    }
  } else if (value.IsArray()) {
    for (const Json& item : value.Items()) {
      if (const Json* found = FindMember(item, key)) {
        return found;
      }
    }
  }
  return nullptr;
}

}  // namespace

std::string GetAppName() {
  std::string name = App::Get<platform::Product>().identifier;
  if (name.starts_with(kMakerPrefix)) {
    name.erase(0, kMakerPrefix.size());
  }
  // An identifier that leaves "my.game" after the prefix becomes "my game" before its first letter
  // is raised.
  std::ranges::replace(name, '.', ' ');
  return MakerLinks::FirstLetterToUpper(name);
}

std::string IssueSummary(std::string_view description) {
  const std::u32string summary = U"[Auto-Report] " + DecodeUtf8(description);
  // The prefix takes 14 of the 50 units, so 36 are left for the description. A longer text is cut
  // to 47 units, which leaves room for the three dots.
  if (Beginning(summary, kLongestSummary) == summary) {
    return EncodeUtf8(summary);
  }
  return EncodeUtf8(Beginning(summary, kLongestSummary - kEllipsis.size())).append(kEllipsis);
}

std::string IssueDescription(std::string_view description) {
  const auto& device = App::Get<platform::DeviceFacts>();
  return fmt::format(
      "{}\n\n--- Environment ---\nDevice: {}\nOS: {}\nRAM: {} MB\n{} build {}\nScreen: {}x{}",
      description, device.model, device.operatingSystem, device.memoryMegabytes, GetAppName(),
      KXToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber(), Screen::Width(),
      Screen::Height());
}

std::optional<std::string> ExtractJsonKey(std::string_view reply, std::string_view key) {
  // A reply that is not JSON counts as one without the key. The document stays in a local because
  // the pointer below leads into it.
  const Json document = Json::TryParse(reply).value_or(Json());
  const Json* value = FindMember(document, key);
  // A null that is found first ends the search, even if a later member of that name has a value.
  if (value == nullptr || value->IsNull()) {
    return std::nullopt;
  }
  // Text comes without its quotes and other values as JSON, so a code of 0 and one of "0" both
  // give "0".
  return value->IsText() ? value->AsText() : value->ToText();
}

std::optional<ProxyError> ProxyError::In(std::string_view reply) {
  const std::optional<std::string> code = ExtractJsonKey(reply, "code");
  const std::string message = ExtractJsonKey(reply, "message").value_or("");
  // A missing code counts as 0. A message alone is still an error, with an empty code if there was
  // none, and so is any other code without a message.
  if (code.value_or("0") == "0" && (message.empty() || message == "null")) {
    return std::nullopt;
  }
  return ProxyError{.code = code.value_or(""), .message = message};
}

}  // namespace Kelvora::JiraIssueGenerator
