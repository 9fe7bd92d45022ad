#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "services/content/WorldConfig.h"

namespace engine {
class Image;
}

/// Shows, on the `Level` button of its object, the things that are collected in that level.
class LevelPictures : public Component {
 public:
  static void Describe(Schema<LevelPictures>& schema);

 protected:
  void WhenStarted() override;

 private:
  Task<> ShowAsync(Ref<Image> picture, AssetReference<Sprite> item);

  Ref<WorldConfig> _world;

  /// For the level's items in their order. One for which there is no item stays as it is.
  std::vector<Ref<Image>> _pictures;
};
