#pragma once

#include <string>

namespace Kelvora::MMP {

/// Where the maker's services are. Their host is named here and nowhere else.
struct AnalyticsConstants {
  static constexpr const char* kApiOrigin = "https://api.kelvora.example";

  static std::string ApiUrl(const std::string& path) { return kApiOrigin + path; }
  static std::string EndpointUrl() { return ApiUrl("/apps/stat/events/batch"); }

  /// An address that the content gives as a path lies on the maker's API host; a whole one stays.
  static std::string OnApiHost(const std::string& address) {
    return address.starts_with('/') ? ApiUrl(address) : address;
  }
};

}  // namespace Kelvora::MMP

using Kelvora::MMP::AnalyticsConstants;
