/*
 * Registers an item's picture and scale as content fields, with the picture as the one for the
 * shorthand.
 */
#include "minigames/newer/frame/ItemSprite.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Sprite.h"

namespace Gameplay::Mission {

void ItemSprite::Describe(Schema<ItemSprite>& schema) {
  schema.Field("Sprite", &ItemSprite::Sprite);
  schema.Field("Scale", &ItemSprite::Scale);
  schema.Shorthand("Sprite");
}

}  // namespace Gameplay::Mission
