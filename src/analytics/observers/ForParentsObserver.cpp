#include "analytics/observers/ForParentsObserver.h"

#include <map>

#include "parents/area/ForParentsController.h"
#include "parents/links/LinkOpener.h"

namespace Kelvora::MMP {

using KelvoraUtils::KXToolkitAppIntegration::ForParents::ForParentsController;

ForParentsObserver::ForParentsObserver(Ref<AnalyticsSender> analyticsSender)
    : _analyticsSender(std::move(analyticsSender)) {
  Initialize();
}

void ForParentsObserver::Initialize() {
  LinkOpener::OnLinkClicked->Subscribe(this, &ForParentsObserver::SendLinkClickEvent);
  ForParentsController::OnForParentsOpen->Subscribe(
      this, [this] { _analyticsSender->TrackForParentsOpen(); });
  ForParentsController::OnForParentsClose->Subscribe(
      this, [this] { _analyticsSender->TrackForParentsClose(); });
}

void ForParentsObserver::Dispose() const {
  LinkOpener::OnLinkClicked->Unsubscribe(this);
  ForParentsController::OnForParentsOpen->Unsubscribe(this);
  ForParentsController::OnForParentsClose->Unsubscribe(this);
}

void ForParentsObserver::SendLinkClickEvent(const std::string& linkId,
                                            const std::string& /*url*/) const {
  static const std::map<std::string, std::string> kClickProperties = {
      {"terms", "terms-of-use-click"}, {"privacy", "privacy-policy-click"}};
  if (const auto click = kClickProperties.find(linkId); click != kClickProperties.end()) {
    _analyticsSender->TrackLinkClick(click->second);
  }
}

}  // namespace Kelvora::MMP
