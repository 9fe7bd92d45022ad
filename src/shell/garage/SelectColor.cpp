/*
 * Loads a card's vehicle, fits it under the ceiling and animates its appearance and repainting.
 * Both animations take their token from `NextAnimation`, so a new one ends the one still running.
 * `_targetCar` is set only by a successful load, and it is what `IsLoaded` and the colour buttons
 * go by.
 */
#include "shell/garage/SelectColor.h"

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/Renderer.h"
#include "engine/tween/Tweens.h"
#include "services/content/IContentProvider.h"
#include "services/vehicles/TransportSkin.h"
#include "shell/garage/ColorStrokes.h"

namespace {

constexpr float kAppearDelay = 0.3F;
constexpr float kAppearSeconds = 0.3F;

/// For shrinking, and again for growing.
constexpr float kRepaintSeconds = 0.2F;

constexpr float kLowest = std::numeric_limits<float>::lowest();

}  // namespace

void SelectColor::Describe(Schema<SelectColor>& schema) {
  schema.Field("Car", &SelectColor::Car);
  schema.Field("_parent", &SelectColor::_parent);
  schema.Field("_shadow", &SelectColor::_shadow);
  schema.Field("_ceiling", &SelectColor::_ceiling);
  schema.Field("_selectSound", &SelectColor::_selectSound);
  schema.Field("_colors", &SelectColor::_colors);
  schema.Action("ChanngeColor", &SelectColor::ChanngeColor);
}

void SelectColor::WhenAwake() {
  _colorStrokes = Owner().Find<ColorStrokes>();
}

Task<> SelectColor::CreateCarAsync(CancellationToken token) {
  const auto content = AllServices::Single<IContentProvider>();
  const Ref<Template> display = co_await content->LoadAssetAsync(content->Cars().at(Car)->GarageCar,
                                                                 ContentScope::Garage, token);
  if (!display) {
    // `_targetCar` stays empty here, so `IsLoaded` remains false and the card can be loaded again.
    Log::Error("[SelectColor] Failed to load GarageCar asset for Car ID: {0}", Car);
    co_return;
  }
  _targetCar = Instantiate(*display, {.parent = _parent});
  // Measured before the animation sets the vehicle's scale to 0, when its bounds would tell
  // nothing of its height.
  FitUnderCeiling();
  // Not awaited, so loading counts as done while the vehicle is still to pop up.
  StartAnimAsync(NextAnimation(token));
  for (const Ref<GameObject>& color : _colors) {
    color->SetActive(true);
  }
}

void SelectColor::ChanngeColor(int skin) {
  if (IsLoaded()) {
    ChangeColorAsync(skin, NextAnimation());
  }
}

void SelectColor::FitUnderCeiling() {
  // With no bounds to measure, `top` stays at the lowest float and the test below leaves the
  // vehicle's size alone.
  float top = kLowest;
  for (const Ref<Renderer>& part : _targetCar->FindAllInChildren<Renderer>(Search::All)) {
    const Rect bounds = part->Bounds();
    top = bounds.IsEmpty() ? top : std::max(top, bounds.max.y);
  }
  const float floor = _ceiling->Parent()->Position().y;
  const float room = _ceiling->Position().y - floor;
  if (top - floor <= room) {
    return;
  }
  // Shrunk towards the floor, so that its wheels stay on the stand.
  const float shrink = room / (top - floor);
  // With the floor at 1, the ceiling at 5 and the top at 6, the factor is 4 / 5 = 0.8. It goes on
  // the parent, because the animations drive the vehicle's own scale between 0 and 1 and would
  // overwrite it.
  _parent->SetLocalPosition(_parent->LocalPosition() * shrink);
  _parent->SetLocalScale(_parent->LocalScale() * shrink);
}

Task<> SelectColor::StartAnimAsync(CancellationToken token) {
  _targetCar->SetLocalScale(0);
  _shadow->SetLocalScale(0);
  co_await Delay(kAppearDelay, token);
  co_await ScaleCar(1, kAppearSeconds, token);
}

Task<> SelectColor::ChangeColorAsync(int skin, CancellationToken token) {
  SoundEventPlayer::PlayInterface(_selectSound);
  _colorStrokes->Active(skin);
  // The skin changes while the vehicle is shrunk to nothing, so the swap is not seen.
  co_await ScaleCar(0, kRepaintSeconds, token);
  co_await _targetCar->Find<TransportSkin>()->LoadAsync(skin, token);
  co_await ScaleCar(1, kRepaintSeconds, token);
}

Task<> SelectColor::ScaleCar(float scale, float seconds, const CancellationToken& token) const {
  return WhenAll({Tweens::Scale(*_targetCar, scale, seconds).Done(token),
                  Tweens::Scale(*_shadow, scale, seconds).Done(token)});
}

CancellationToken SelectColor::NextAnimation(const CancellationToken& token) {
  // Cancelled before it is replaced, as the old source cannot be reached afterwards. The new one
  // also ends with the caller's token or with this component.
  _animation.Cancel();
  _animation = CancellationSource::Linked({token, DestroyToken()});
  return _animation.Token();
}
