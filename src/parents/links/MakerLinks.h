#pragma once

#include <string>
#include <string_view>

/// The addresses of the maker's web site and mailbox.
class MakerLinks {
 public:
  /// The top-level domain: "com" on Amazon builds, "net" on all others.
  static std::string GetDomain();
  static std::string WebSite();
  /// For "privacy", "terms" and "contact_us"; empty for any other id.
  static std::string AddressOf(std::string_view linkId);
  /// A mail whose subject names the app and its build.
  static void SetContactUsUrl(std::string& url);
  static std::string FirstLetterToUpper(std::string text);
};
