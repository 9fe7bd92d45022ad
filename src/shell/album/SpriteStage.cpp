/*
 * Shows a stage's objects either at once or by a delayed fade that matches the flight of a piece.
 */
#include "shell/album/SpriteStage.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void SpriteStage::Describe(Schema<SpriteStage>& schema) {
  schema.Field("Sprites", &SpriteStage::Sprites);
}

void SpriteStage::Enable() const {
  for (const Ref<GameObject>& sprite : Sprites) {
    sprite->SetActive(true);
  }
}

void SpriteStage::EnableAnim(const Component& card) const {
  // The callback holds its own copy of the stage, so it does not rely on this struct during the
  // wait.
  Tweens::After(card, kFlightSeconds, [stage = *this] { stage.FadeIn(); });
}

void SpriteStage::FadeIn() const {
  for (const Ref<GameObject>& sprite : Sprites) {
    const Ref<Image> image = sprite->Find<Image>();
    // Made transparent before `Enable`, so that no object appears at full strength first.
    image->SetColor(Color::White().WithAlpha(0));
    Tweens::Fade(*image, 1, kFadeSeconds).Eased(Ease::Linear);
  }
  Enable();
}
