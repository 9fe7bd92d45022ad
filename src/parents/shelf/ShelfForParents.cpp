/*
 * Fills the parents' page from the same rotation as the corner button: the first app goes to the
 * banner already on the page, the others each to a small banner made from the template.
 */
#include "parents/shelf/ShelfForParents.h"

#include <ranges>

#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "parents/catalogue/ShelfData.h"

namespace Kelvora::MoreApps {

void ShelfForParents::Describe(Schema<ShelfForParents>& schema) {
  schema.Base<ShelfScreen>();
  schema.Field("smallBannerTemplate", &ShelfForParents::smallBannerTemplate);
  schema.Field("bigBannerTemplate", &ShelfForParents::bigBannerTemplate);
  schema.Field("loadingLayer", &ShelfForParents::loadingLayer);
  schema.Action("OnCloseButtonPresses", &ShelfForParents::OnCloseButtonPresses);
}

void ShelfForParents::WhenStarted() {
  loadingLayer->SetActive(false);
  shelfItems = ShelfData::ShelfRotationLogic();
  LoadImageAndSetup(*bigBannerTemplate);
  // The first app belongs to the banner, so five apps give four small banners. Dropping one from
  // an empty list is allowed and leaves it empty.
  for (const auto& info : shelfItems | std::views::drop(1)) {
    // The result only chooses the log line; an app without a picture does not stop the loop.
    Log::Info(LoadImageAndSetupWithTexture(*smallBannerTemplate, *info) ? "TEXTURE LOADED"
                                                                        : "TEXTURE NOT FOUND");
  }
  // What this brings is for the next visit.
  if (shelfItems.empty() && ShelfData::_instance) {
    ShelfData::_instance->DownloadMetaJson(ShelfData::GetShelfUrl());
  }
}

void ShelfForParents::OnCloseButtonPresses() {
  ReportClose();
  Scenes::Load("MainMenu");
}

}  // namespace Kelvora::MoreApps
