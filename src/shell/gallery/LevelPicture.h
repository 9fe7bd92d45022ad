#pragma once

#include "engine/Scripting.h"
#include "services/content/WorldConfig.h"

namespace engine {
class Image;
}

/// Shows, on the `Level` button of its object, the first thing that is collected in that level.
class LevelPicture : public Component {
 public:
  static void Describe(Schema<LevelPicture>& schema);

 protected:
  void WhenStarted() override;

 private:
  Task<> ShowAsync(AssetReference<Sprite> item);

  Ref<WorldConfig> _world;

  /// It stays as it is when the level has no items.
  Ref<Image> _picture;
};
