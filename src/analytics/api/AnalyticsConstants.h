#pragma once

#include <string>

namespace Kelvora::MMP {

/// Where the maker's services are.
struct AnalyticsConstants {
  static constexpr const char* kApiOrigin = "https://api.kelvora.example";

  static std::string ApiUrl(const std::string& path) { return kApiOrigin + path; }
  static std::string EndpointUrl() { return ApiUrl("/apps/stat/events/batch"); }
};

}  // namespace Kelvora::MMP

using Kelvora::MMP::AnalyticsConstants;
