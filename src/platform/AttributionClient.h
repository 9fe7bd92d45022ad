#pragma once

#include <map>
#include <string>

namespace platform {

/// The client of the install-attribution service, as `App::Get<AttributionClient>()`.
class AttributionClient {
 public:
  using EventValues = std::map<std::string, std::string>;

  virtual ~AttributionClient() = default;

  /// The id that the service knows this install by.
  virtual std::string DeviceId() = 0;
  virtual void SendEvent(std::string name, EventValues values) = 0;
};

}  // namespace platform
