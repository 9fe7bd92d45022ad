/*
 * Finds the level by the id of the `Level` on the same object, then loads the sprite of its first
 * item and shows it.
 */
#include "shell/gallery/LevelPicture.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"
#include "services/content/IContentProvider.h"
#include "shell/gallery/Level.h"

void LevelPicture::Describe(Schema<LevelPicture>& schema) {
  schema.Field("_world", &LevelPicture::_world);
  schema.Field("_picture", &LevelPicture::_picture);
}

void LevelPicture::WhenStarted() {
  // `at` throws for an id outside the world's levels.
  const LevelData& level = _world->Levels.at(Owner().Find<Level>()->Id());
  if (!level.Items.empty()) {
    ShowAsync(level.Items.front());
  }
}

Task<> LevelPicture::ShowAsync(AssetReference<Sprite> item) {
  // Waits under the component's destroy token.
  const Ref<Sprite> sprite = co_await AllServices::Single<IContentProvider>()->LoadAssetAsync(
      item, ContentScope::LevelPanel, DestroyToken());
  _picture->SetSprite(sprite);
}
