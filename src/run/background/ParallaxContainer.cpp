/*
 * Moves background items by a share of the movement they are given, with their settings bound by
 * Describe.
 */
#include "run/background/ParallaxContainer.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Renderer.h"

void ParallaxItem::Describe(Schema<ParallaxItem>& schema) {
  schema.Field("_renderer", &ParallaxItem::_renderer);
  schema.Field("_parallaxEffect", &ParallaxItem::_parallaxEffect);
}

// With an effect of 0.5, a movement of 4 shifts the item by 2.
void ParallaxItem::UpdatePosition(Vec2 deltaMovement) {
  Owner().SetPosition(Vec2(Owner().Position()) + deltaMovement * _parallaxEffect);
}

void ParallaxItem::WhenAwake() {
  _textureUnitSizeX = _renderer->Bounds().Width();
}

void ParallaxContainer::Describe(Schema<ParallaxContainer>& schema) {
  schema.Field("Items", &ParallaxContainer::Items);
}
