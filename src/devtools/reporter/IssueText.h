#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts that go to the issue proxy, and those that come back. All are UTF-8.
namespace Kelvora::JiraIssueGenerator {

/// "Little cars" for the identifier "com.kelvora.little.cars".
std::string GetAppName();

/// At most 50 UTF-16 units, in whole characters.
std::string IssueSummary(std::string_view description);

/// The tester's words, and then the facts of the device.
std::string IssueDescription(std::string_view description);

/// The first member of that name, at any depth. None when it is missing or null, or when the reply
/// is no JSON.
std::optional<std::string> ExtractJsonKey(std::string_view reply, std::string_view key);

/// A refusal in a reply that HTTP calls a success.
struct ProxyError {
  static std::optional<ProxyError> In(std::string_view reply);

  std::string code;
  std::string message;
};

}  // namespace Kelvora::JiraIssueGenerator
