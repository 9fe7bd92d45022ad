#pragma once

#include <string>

#include "analytics/variant/Variant.h"
#include "engine/Scripting.h"
#include "platform/AttributionClient.h"

namespace Kelvora::MMP {

/// What the attribution client is started with.
struct AppsFlyerPreferences {
  static void Describe(Schema<AppsFlyerPreferences>& schema);

  std::string DevKey;
  std::string AppId;
  bool IsGetConversionData = false;
  Ref<Component> ConversionData;
};

/// Knows the id by which the attribution service knows this install.
class IAppsFlyerService {
 public:
  virtual ~IAppsFlyerService() = default;

  virtual std::string Id() const = 0;
  virtual void SendEvent(std::string name,
                         platform::AttributionClient::EventValues values) const = 0;
};

/// Wraps the attribution client, which the platform starts. The game's also marks the first launch.
class AppsFlyerService : public Object, public IAppsFlyerService {
 public:
  static constexpr const char* APPSFLYER_FIRST_LAUNCH_COMPLETED_KEY =
      "AppsFlyerFirstLaunchCompleted";

  AppsFlyerService(Variant variant, AppsFlyerPreferences preferences);

  std::string Id() const override;

  /// Forwards only for a client that this wrapper has started, and it starts none.
  void SendEvent(std::string name, platform::AttributionClient::EventValues values) const override;

 private:
  static void MarkFirstLaunch();

  AppsFlyerPreferences _preferences;
  bool _isInitialized = false;
};

}  // namespace Kelvora::MMP
