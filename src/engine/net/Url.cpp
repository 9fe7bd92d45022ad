/*
 * Takes addresses apart by searching their text. Origin is the base: it needs http or https, the
 * mark and at least one character of host, and is empty otherwise. IsWeb tests for that, while
 * Path and WithOrigin use its length to find where the path begins.
 */
#include "engine/net/Url.h"

#include <fmt/core.h>

#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kHostMark = "://";

bool IsLetterDigitOr(char character, std::string_view others) {
  // std::isalnum is undefined for a negative char, hence the cast.
  return std::isalnum(static_cast<unsigned char>(character)) != 0 ||
         others.find(character) != std::string_view::npos;
}

}  // namespace

std::string Url::Scheme(std::string_view url) {
  std::string scheme;
  for (const char character : url) {
    if (character == ':') {
      return scheme;
    }
    // A slash before the colon ends the search, so "a/b:c" has no scheme, while "HTTPS:" gives
    // "https".
    if (!IsLetterDigitOr(character, "+-.")) {
      break;
    }
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  }
  return {};
}

bool Url::IsWeb(std::string_view url) {
  return !Origin(url).empty();
}

std::string Url::Origin(std::string_view url) {
  const std::string scheme = Scheme(url);
  if ((scheme != "http" && scheme != "https") ||
      !url.substr(scheme.size()).starts_with(kHostMark)) {
    return {};
  }
  const size_t hostStart = scheme.size() + kHostMark.size();
  const std::string_view origin = url.substr(0, url.find_first_of("/?#", hostStart));
  // For http the host starts at 4 + 3 = 7, so an address of just those 7 characters names no host
  // and gives an empty result.
  return origin.size() > hostStart ? std::string(origin) : std::string();
}

std::string Url::Path(std::string_view url) {
  const std::string_view rest = url.substr(Origin(url).size());
  const std::string_view path = rest.substr(0, rest.find_first_of("?#"));
  return path.empty() ? "/" : std::string(path);
}

std::string Url::WithOrigin(std::string_view url, std::string_view origin) {
  // The new origin is cut down too, so a slash at its end is not doubled.
  return Origin(origin).append(url.substr(Origin(url).size()));
}

std::string Url::LastSegment(std::string_view url) {
  const size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string Url::Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    if (IsLetterDigitOr(character, "-._~")) {
      escaped += character;
    } else {
      // Works byte by byte: a space becomes %20, and a letter stored as the UTF-8 bytes C3 A4
      // becomes %C3%A4.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return escaped;
}

}  // namespace engine
