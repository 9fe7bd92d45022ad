#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Reads and composes addresses as text.
class Url {
 public:
  /// In lower case; empty when the address does not begin with a well-formed scheme.
  static std::string Scheme(std::string_view url);

  /// True for "http://" and "https://" addresses that name a host.
  static bool IsWeb(std::string_view url);

  /// A web address's scheme, host and port, as in "https://example.org:8443"; otherwise empty.
  static std::string Origin(std::string_view url);

  /// A web address's path without its query, "/" at the least.
  static std::string Path(std::string_view url);

  /// The same path and query on another origin.
  static std::string WithOrigin(std::string_view url, std::string_view origin);

  /// The text after the last "/", or all of it when there is none.
  static std::string LastSegment(std::string_view url);

  /// Percent-encodes a text so that it stays one path segment or one query value.
  static std::string Escape(std::string_view text);
};

}  // namespace engine
