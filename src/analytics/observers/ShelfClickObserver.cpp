/*
 * Forwards shelf events to the analytics sender and, for the game variant, to Firebase as well.
 * The constructor subscribes a set of handlers that depends on the variant, and Dispose removes
 * them by the same key, the observer. The variants differ in when an opening counts: the game
 * reports it at the click on the shelf button, the other only once the parental gate is passed.
 */
#include "analytics/observers/ShelfClickObserver.h"

#include "parents/catalogue/ShelfData.h"
#include "parents/shelf/AShelfItem.h"
#include "parents/shelf/ShelfCanvasController.h"
#include "parents/shelf/ShelfScene.h"
#include "services/reporting/FirebaseExtensions.h"

namespace Kelvora::MMP {

using MoreApps::AShelfItem;
using MoreApps::ShelfCanvasController;
using MoreApps::ShelfData;
using MoreApps::ShelfScene;

ShelfClickObserver::ShelfClickObserver(Variant variant, Ref<IAppsFlyerService> appsFlyerService,
                                       Ref<AnalyticsSender> analyticsSender)
    : _variant(variant),
      _appsFlyerService(std::move(appsFlyerService)),
      _analyticsSender(std::move(analyticsSender)) {
  // The members must be set by now, as Initialize reads the variant and the handlers use the
  // sender.
  Initialize();
}

void ShelfClickObserver::Initialize() {
  ShelfCanvasController::OnShelfButtonShow->Subscribe(this, &ShelfClickObserver::OnShelfButtonShow);
  ShelfData::OnShelfClosed->Subscribe(this, &ShelfClickObserver::OnShelfClosed);
  AShelfItem::OnGetNowButtonClicked->Subscribe(this, &ShelfClickObserver::OnGetNowButtonClicked);
  if (_variant == Variant::Game) {
    ShelfCanvasController::OnShelfButtonClick->Subscribe(this, &ShelfClickObserver::OnShelfOpen);
    // This handler and the next are static, but are still subscribed under this observer so that
    // Dispose can find them.
    ShelfScene::OnShelfParentalGateOpened->Subscribe(this, OnParentalGateShow);
    ShelfScene::OnShelfParentalGatePassed->Subscribe(this, OnParentalGateSuccess);
  } else {
    // This event brings no bundle id, so the opening is tracked without one.
    ShelfCanvasController::OnShelfParentalGatePassed->Subscribe(
        this, [this] { _analyticsSender->TrackShelfOpen(); });
  }
}

// Names the events of both branches in Initialize, so it need not look at the variant. An event
// that is added there has to be added here too.
void ShelfClickObserver::Dispose() const {
  ShelfCanvasController::OnShelfButtonShow->Unsubscribe(this);
  ShelfCanvasController::OnShelfButtonClick->Unsubscribe(this);
  ShelfCanvasController::OnShelfParentalGatePassed->Unsubscribe(this);
  ShelfData::OnShelfClosed->Unsubscribe(this);
  AShelfItem::OnGetNowButtonClicked->Unsubscribe(this);
  ShelfScene::OnShelfParentalGateOpened->Unsubscribe(this);
  ShelfScene::OnShelfParentalGatePassed->Unsubscribe(this);
}

void ShelfClickObserver::OnShelfButtonShow(const std::string& bundleId) const {
  _analyticsSender->TrackShelfImpression(bundleId);
}

void ShelfClickObserver::OnShelfOpen(const std::string& bundleId) const {
  _analyticsSender->TrackShelfOpen(bundleId);
  FirebaseExtensions::SendEventWithLog("shelf_icon_clicked");
}

void ShelfClickObserver::OnShelfClosed() const {
  _analyticsSender->TrackShelfClose();
}

void ShelfClickObserver::OnGetNowButtonClicked(const std::string& bundleId, int order,
                                               bool canOpenApp, const std::string& area) const {
  // The AppsFlyer id is asked for at each click rather than kept from construction, so the event
  // carries the id as it is at that moment.
  _analyticsSender->TrackShelfClick(bundleId, canOpenApp, area, order, GetAppsFlyerId());
  // In the game, a click on the item with order 2 is thus reported twice: to the sender with all
  // its details, and to Firebase with just the app's id and position 2.
  if (_variant == Variant::Game) {
    FirebaseExtensions::SendEventWithLog("shelf_download_button_clicked",
                                         {{"AppID", bundleId}, {"position", order}});
  }
}

void ShelfClickObserver::OnParentalGateShow() {
  FirebaseExtensions::SendEventWithLog("shelf_parental_gate_open");
}

void ShelfClickObserver::OnParentalGateSuccess() {
  FirebaseExtensions::SendEventWithLog("shelf_parental_gate_success");
}

}  // namespace Kelvora::MMP
