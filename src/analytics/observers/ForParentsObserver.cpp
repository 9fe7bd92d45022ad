/*
 * Turns visits to the parents' area and clicks on its links into calls on the analytics sender.
 * The constructor subscribes and Dispose undoes it, with the observer itself as the key of each
 * subscription. The handlers use this object, so Dispose has to run before it is destroyed.
 */
#include "analytics/observers/ForParentsObserver.h"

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
  // A link without an entry is ignored: "terms" is sent as "terms-of-use-click", while an id such
  // as "help" sends nothing.
  if (const auto click = _clickProperties.find(linkId); click != _clickProperties.end()) {
    _analyticsSender->TrackLinkClick(click->second);
  }
}

}  // namespace Kelvora::MMP
