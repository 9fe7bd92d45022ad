/*
 * Controls the colour, alpha and input blocking of the picture on a child called "Image". Each
 * fade takes a number from `_latestFade`, and this shared count decides whose writes and whose
 * ending still matter when fades overlap. `Hang` tolerates a missing picture; the fades and the
 * input switch need it to be there.
 */
#include "foundations/curtains/Curtain.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/curtains/ScreenTransition.h"

void Curtain::Describe(Schema<Curtain>& schema) {
  schema.Field("originColor", &Curtain::originColor);
  schema.Field("originColorToFade", &Curtain::originColorToFade);
}

bool Curtain::AnyChangeUnderWay() {
  return SceneTransition::IsChanging() || ScreenTransition::IsShown();
}

float Curtain::Alpha() const {
  return Picture()->Alpha();
}

bool Curtain::BlocksInput() const {
  return Picture()->IsRaycastTarget();
}

Ref<GameObject> Curtain::CreateFrom(const std::string& resource, std::string name) {
  const Ref<GameObject> object = Instantiate(*Assets::Load<Template>(resource));
  object->SetName(std::move(name));
  return object;
}

void Curtain::Hang(int sortingOrder) {
  Owner().Find<Canvas>()->SetSortingOrder(sortingOrder);
  Owner().KeepAcrossScenes();
  if (const Ref<Image> picture = Picture()) {
    picture->SetColor(OriginColor());
  }
}

Ref<Image> Curtain::Picture() const {
  const Ref<GameObject> child = Owner().FindChild("Image");
  return child ? child->Find<Image>() : nullptr;
}

void Curtain::BlockInput(bool blocks) const {
  Picture()->SetRaycastTarget(blocks);
}

void Curtain::ResetColor(std::optional<Color> color) const {
  Picture()->SetColor(color.value_or(Color::White()).WithAlpha(0));
}

Tween Curtain::FadeTo(float alpha, float seconds) {
  // A fade that is no longer the latest may go on running but writes nothing, so two fades do not
  // fight over the alpha.
  const auto setAlpha = [this, fade = ++_latestFade](float value) {
    if (fade == _latestFade) {
      Picture()->SetAlpha(value);
    }
  };
  return Tweens::Value(this, [this] { return Alpha(); }, setAlpha, alpha, seconds);
}

Routine Curtain::Open(float seconds) {
  const Tween opening = FadeTo(0, seconds);
  // `FadeTo` has just counted this fade up, so the number read here is its own. It has to be read
  // before the wait, in which another fade may begin.
  const int fade = _latestFade;
  co_await opening;
  // If fade 4 began while fade 3 was opening, input is left as it is.
  if (fade == _latestFade) {
    BlockInput(false);
  }
}

Color Curtain::OriginColor() const {
  if (originColorToFade == OriginColorToFade::Custom) {
    return originColor;
  }
  return originColorToFade == OriginColorToFade::White ? Color::White().WithAlpha(0)
                                                       : Color::Clear();
}
