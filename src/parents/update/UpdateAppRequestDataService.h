#pragma once

#include <optional>
#include <string>

#include "engine/Scripting.h"

namespace engine {
class Json;
}

namespace Kelvora::UpdateApp {

class UpdateAppData;

/// A published build. Its number comes as a text, and is empty when the reply lacks it.
struct VersionModel {
  std::string Display;
  std::string Build;
};

/// The version service's answer.
struct UpdateAppRequestModel {
  VersionModel MinimumRequired;
  VersionModel Latest;
};

/// Asks the maker's version service which builds are current.
class UpdateAppRequestDataService : public Object {
 public:
  /// Begins the error that every launch without a network logs.
  static constexpr std::string_view kErrorPrefix = "[UpdateAppRequestDataService] Error: ";

  /// Whether a logged line is that error, logged while the device has no network, which is no
  /// fault of the game's: a tool or test that counts errors leaves it out.
  static bool IsOfflineError(std::string_view logLine);

  explicit UpdateAppRequestDataService(Ref<UpdateAppData> updateAppData)
      : _updateAppData(std::move(updateAppData)) {}

  /// Any failure, and a cancellation, is logged and gives no answer.
  Task<std::optional<UpdateAppRequestModel>> GetAppVersionDataAsync(std::string appID,
                                                                    std::string platform,
                                                                    CancellationToken token) const;
  /// Throws when the request fails, or its reply is not JSON.
  Task<Json> PostRequestAsync(std::string url, std::string body, CancellationToken token) const;
  static std::string GetEnvironment() { return "production"; }

 private:
  Ref<UpdateAppData> _updateAppData;
};

}  // namespace Kelvora::UpdateApp
