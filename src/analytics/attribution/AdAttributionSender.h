#pragma once

#include <optional>
#include <string>

#include "analytics/variant/Variant.h"
#include "engine/Scripting.h"
#include "engine/storage/Json.h"

namespace Kelvora::MMP {

/// What tells the maker which advertisement led to the install.
struct AdAttributionRequest {
  Json ToJson() const;

  std::string attributionToken;
  std::string vendorID;
  std::string bundleID;
};

/// Posts the attribution token. A finished request raises at most one of the two signals.
class AdAttributionSender {
 public:
  static inline PerVariant<Signal<>> OnSentSuccesfully;
  static inline PerVariant<Signal<>> OnSentFailed;

  /// None for an empty token.
  static std::optional<AdAttributionRequest> GetRequest(const std::string& token);
  static Task<> PostAdAttribution(Variant variant, std::string token);
};

}  // namespace Kelvora::MMP
