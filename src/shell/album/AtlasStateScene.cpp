/*
 * Picks the album's first view by whether pieces are waiting, and reports the matching scene name
 * to analytics. Going back depends on the same count, read afresh at each press, so a card that
 * leads out of the album while pieces wait leads to the gallery once none do.
 */
#include "shell/album/AtlasStateScene.h"

#include "analytics/reporters/SceneAnalyticsService.h"
#include "engine/content/Schema.h"
#include "services/progress/SaveProfil.h"
#include "shell/album/Album.h"
#include "shell/album/AtlasBigCardsPanel.h"
#include "shell/navigation/SceneLoader.h"

void AtlasStateScene::Describe(Schema<AtlasStateScene>& schema) {
  schema.Field("_smallCardsPanel", &AtlasStateScene::_smallCardsPanel);
  schema.Field("_bigCardsPanel", &AtlasStateScene::_bigCardsPanel);
  schema.Field("_systemBack", &AtlasStateScene::_systemBack);
  schema.Action("Back", &AtlasStateScene::Back);
}

void AtlasStateScene::WhenAwake() {
  SaveProfil::HoldCardsWithin(Album::kPieces);
}

void AtlasStateScene::WhenStarted() {
  if (Album::PiecesWaiting() == 0) {
    _smallCardsPanel->SetActive(true);
    SceneAnalyticsService::Instance()->OverrideCurrentSceneName(Album::s_postcardGallery);
  } else {
    _bigCardsPanel->OpenWithVerification(0);
    SceneAnalyticsService::Instance()->OverrideCurrentSceneName(Album::s_postcardPreview);
  }
}

void AtlasStateScene::Back() const {
  if (Album::PiecesWaiting() == 0 && _bigCardsPanel->Owner().IsActive()) {
    _bigCardsPanel->Back();
    // The press has just switched the button off, and the gallery still needs it to leave the
    // album.
    _systemBack->SetActive(true);
    SceneAnalyticsService::Instance()->SwitchToVirtualScene(Album::s_postcardGallery);
  } else {
    AllServices::Single<SceneLoader>()->LoadPreviousScene();
  }
}
