#pragma once

#include <optional>
#include <string>

#include "analytics/variant/Variant.h"
#include "engine/Scripting.h"

namespace Kelvora::MMP {

/// Fetches the store's attribution token, once. Android has none, so it is empty.
class AttributionTokenProvider {
 public:
  static std::string GetAttributionToken(Variant variant);

 private:
  static inline PerVariant<std::optional<std::string>> _attributionData;
};

/// Keeps the attribution token, and posts it at each launch until the server has taken it.
class AdAttributionTokenService : public Object {
 public:
  static constexpr const char* s_TokenKey = "attribution-token";
  static constexpr const char* s_firstSuccessKey = "ad-attribution-first-success";

  explicit AdAttributionTokenService(Variant variant);

  static bool IsTokenRequestRequired();

  Task<> TrackFirstStart() const;
  void Dispose() const;

  std::string Token;

 private:
  static void OnSentSuccessfully();
  static void OnSentFailed();

  void Initialize();

  Variant _variant;
};

}  // namespace Kelvora::MMP
