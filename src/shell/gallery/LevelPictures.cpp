/*
 * Pairs the level's items with the pictures by index and loads each sprite on its own, without
 * waiting for the one before.
 */
#include "shell/gallery/LevelPictures.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"
#include "services/content/IContentProvider.h"
#include "shell/gallery/Level.h"

void LevelPictures::Describe(Schema<LevelPictures>& schema) {
  schema.Field("_world", &LevelPictures::_world);
  schema.Field("_pictures", &LevelPictures::_pictures);
}

void LevelPictures::WhenStarted() {
  const int id = Owner().Find<Level>()->Id();
  // A button whose level the world does not have yet keeps its pictures as they are.
  if (id >= std::ssize(_world->Levels)) {
    return;
  }
  const std::vector<AssetReference<Sprite>>& items = _world->Levels[id].Items;
  // The shorter list sets the end: 5 items and 3 pictures make three loads.
  for (std::size_t index = 0; index < std::min(items.size(), _pictures.size()); ++index) {
    ShowAsync(_pictures[index], items[index]);
  }
}

Task<> LevelPictures::ShowAsync(Ref<Image> picture, AssetReference<Sprite> item) {
  const Ref<Sprite> sprite = co_await AllServices::Single<IContentProvider>()->LoadAssetAsync(
      item, ContentScope::LevelPanel, DestroyToken());
  picture->SetSprite(sprite);
  // Enabled only now, so a picture that starts disabled is not seen without its sprite.
  picture->SetEnabled(true);
}
