/*
 * Fades a speech bubble in and out as Mission's show and hide signals arrive. Both directions go
 * through one sequence, so the latest signal replaces whatever fade still runs.
 */
#include "minigames/newer/frame/Bubble.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

void Bubble::Describe(Schema<Bubble>& schema) {
  schema.Field("_content", &Bubble::_content);
  schema.Field("_timeShow", &Bubble::_timeShow);
  schema.Field("_timeHide", &Bubble::_timeHide);
}

void Bubble::WhenStarted() {
  _spriteRenderer = Owner().Find<SpriteRenderer>();
  _content->Owner().SetLocalScale(1);
  SetInvisible();
  Mission::Instance->OnShowBubble.Subscribe(this, &Bubble::Show);
  Mission::Instance->OnHideBubble.Subscribe(this, &Bubble::Hide);
}

void Bubble::Show(const ItemSprite& item) {
  _content->SetSprite(item.Sprite);
  _content->Owner().SetLocalScale(item.Scale);
  // Hide shrinks the whole bubble to zero, so without this the next item would fade in at no size.
  Owner().SetLocalScale(1);
  SetInvisible();
  FadeTo(Color::White(), _timeShow);
}

void Bubble::Hide() {
  FadeTo(_invisible, _timeHide);
  // Joins the sequence that FadeTo has just made, so the shrink runs beside the fade and an early
  // Show stops both.
  _fade.Insert(0, Tweens::Scale(Owner(), 0.0F, _timeHide));
}

void Bubble::SetInvisible() {
  _content->SetColor(_invisible);
  _spriteRenderer->SetColor(_invisible);
}

void Bubble::FadeTo(Color color, float seconds) {
  _fade.Kill();
  _fade = Sequence(this);
  _fade.Insert(0, Tweens::Tint(*_content, color, seconds));
  _fade.Insert(0, Tweens::Tint(*_spriteRenderer, color, seconds));
}

}  // namespace Gameplay::Mission
