#pragma once

#include "parents/shelf/ShelfScreen.h"

namespace Kelvora::MoreApps {

/// The shelf as a page of the parents' area.
class ShelfForParents : public ShelfScreen {
 public:
  static void Describe(Schema<ShelfForParents>& schema);

  void OnCloseButtonPresses();

 protected:
  void WhenStarted() override;

 private:
  Ref<Template> smallBannerTemplate;
  /// The page's own banner, which is filled in place.
  Ref<GameObject> bigBannerTemplate;
  Ref<GameObject> loadingLayer;
};

}  // namespace Kelvora::MoreApps
