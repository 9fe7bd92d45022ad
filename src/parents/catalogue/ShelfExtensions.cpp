/*
 * Translates the interface's language and the device's platform into the codes that a metadata
 * address uses.
 */
#include "parents/catalogue/ShelfExtensions.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/App.h"
#include "foundations/target/Context.h"
#include "platform/DeviceFacts.h"

namespace Kelvora::MoreApps {
namespace {

/// The first that occurs within the interface's code counts.
constexpr auto LanguageCodeMap = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"zh-CN", "zh-Hans"},
    {"zh-TW", "zh-Hant"},
    {"zh", "zh-Hant"},
    {"fr", "fr"},
    {"nl", "nl"},
    {"he", "iw"},
    {"iw", "iw"},
    {"tl", "fil"},
});

}  // namespace

std::string ShelfExtensions::GetLanguage(const std::string& languageShortCode) {
  // The order of the map matters: "zh-CN" meets its own entry before the bare "zh" and gives
  // "zh-Hans", while "zh-HK" falls through to "zh-Hant". A code without an entry, such as "de", is
  // returned unchanged.
  for (const auto& [ours, theirs] : LanguageCodeMap) {
    if (languageShortCode.find(ours) != std::string::npos) {
      return std::string(theirs);
    }
  }
  return languageShortCode;
}

std::string ShelfExtensions::GetCurrentPlatform() {
  return engine::App::Get<platform::DeviceFacts>().IsAndroid() ? Context::PlatformString() : "ios";
}

}  // namespace Kelvora::MoreApps
