/*
 * Builds the maker's addresses from the target store, the product identifier and the build number.
 * The web pages and the mailbox share one host, so the store's domain affects them alike. Nothing
 * is stored between calls.
 */
#include "parents/links/MakerLinks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/App.h"
#include "engine/net/Url.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/target/Context.h"
#include "platform/Product.h"

namespace {

constexpr std::string_view kHostWithoutDomain = "kelvora.example.";
constexpr std::string_view kIdentifierPrefix = "com.kelvora.";

std::string Host() {
  return std::string(kHostWithoutDomain) + MakerLinks::GetDomain();
}

std::string AppName() {
  std::string name = engine::App::Get<platform::Product>().identifier;
  // Cuts by length without comparing, so the identifier must start with the prefix:
  // "com.kelvora.puzzle.kids" becomes "puzzle.kids" and finally "Puzzle kids".
  name.erase(0, kIdentifierPrefix.size());
  std::ranges::replace(name, '.', ' ');
  return MakerLinks::FirstLetterToUpper(name);
}

}  // namespace

std::string MakerLinks::GetDomain() {
  return Context::TargetStore() == Store::STORE_AMAZON ? "com" : "net";
}

std::string MakerLinks::WebSite() {
  return "https://" + Host();
}

std::string MakerLinks::AddressOf(std::string_view linkId) {
  if (linkId == "privacy") {
    return WebSite() + "/privacy-policy/";
  }
  if (linkId == "terms") {
    return WebSite() + "/terms-of-use";
  }
  std::string url;
  if (linkId == "contact_us") {
    SetContactUsUrl(url);
  }
  // LinkOpener takes an empty result as the sign to search its own list.
  return url;
}

void MakerLinks::SetContactUsUrl(std::string& url) {
  const std::string build = KXToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber();
  const std::string subject = fmt::format("{} build {} Feedback", AppName(), build);
  // The subject contains spaces, which must be escaped inside an address.
  url = fmt::format("mailto:support@{}?subject={}", Host(), engine::Url::Escape(subject));
}

std::string MakerLinks::FirstLetterToUpper(std::string text) {
  if (!text.empty()) {
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  }
  return text;
}
