#pragma once

#include <string>

#include "analytics/sender/AnalyticsSender.h"

namespace Kelvora::MMP {

/// Composes the event that says on what, and where, a session starts.
class SessionStartTracker {
 public:
  explicit SessionStartTracker(Ref<AnalyticsSender> analyticsSender)
      : _analyticsSender(std::move(analyticsSender)) {}

  /// Three letters: "DEU".
  static std::string GetAppStoreCountryCode();

  /// `locale` is the language's name: "English".
  void TrackSessionStart(const std::string& locale) const;

 private:
  Ref<AnalyticsSender> _analyticsSender;
};

}  // namespace Kelvora::MMP
