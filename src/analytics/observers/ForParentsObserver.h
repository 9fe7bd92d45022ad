#pragma once

#include <map>
#include <string>

#include "analytics/sender/AnalyticsSender.h"

namespace Kelvora::MMP {

/// Queues an event for each visit to the parents' area, and each click on its legal links.
class ForParentsObserver : public Object {
 public:
  explicit ForParentsObserver(Ref<AnalyticsSender> analyticsSender);

  void Dispose() const;

 private:
  void Initialize();
  void SendLinkClickEvent(const std::string& linkId, const std::string& url) const;

  Ref<AnalyticsSender> _analyticsSender;
  /// The event of each link that is reported.
  std::map<std::string, std::string> _clickProperties{{"terms", "terms-of-use-click"},
                                                      {"privacy", "privacy-policy-click"}};
};

}  // namespace Kelvora::MMP
