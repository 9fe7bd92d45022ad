/*
 * Catches pictures in one, two and then three nets that sink with them. Catch flies a picture into
 * a net and lowers the net, HaulIn adds what must happen once per pick, and ShowTarget raises the
 * nets for the next round. The nets live in _targets, which StartMission fills from _target and
 * two copies, so it has to run before any of the others.
 */
#include "minigames/newer/rewards/Anim_21.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"

namespace Gameplay::Mission {

namespace {

enum Sound { kPick, kRise, kCatch, kSoundCount };

constexpr Vec2 kInsideNet{-0.63F, -0.62F};
constexpr int kInsideOrder = 3;
constexpr float kCaughtAngle = -59;
constexpr float kSunkenAngle = -90;
constexpr float kSinkTime = 1;

}  // namespace

void Anim_21::Describe(Schema<Anim_21>& schema) {
  schema.Base<FlightAnim>();
  schema.Field("_target", &Anim_21::_target);
  schema.Field("_endPositionY", &Anim_21::_endPositionY);
  schema.Field("_startPositionY", &Anim_21::_startPositionY);
}

void Anim_21::CheckContent() const {
  RequireMultipleClicks();
  RequireSounds(kSoundCount);
}

void Anim_21::StartMission() {
  _targets = {_target, SpareCopy(*_target), SpareCopy(*_target)};
}

void Anim_21::Play(SpriteRenderer& item, int itemId) {
  PlayAudio(kPick);
  FlightAnim::Play(item, itemId);
}

void Anim_21::StartAnim_1(SpriteRenderer& item) {
  // The items are sent away after half the sinking time, 0.5 s, and come back after the whole of
  // it, 1 s, as the next nets rise.
  HaulIn(Catch(0, item).RotateTo(kCaughtAngle)).After(kSinkTime, [this] {
    BringItemsBack();
    ShowTarget(0, -2);
    ShowTarget(1, 2);
  });
}

void Anim_21::StartAnim_2(SpriteRenderer& item) {
  // Only the flight of the item itself goes through HaulIn, so the catch sounds once for both
  // nets.
  Catch(0, ChildOf(item, 0));
  HaulIn(Catch(1, item).RotateTo(kCaughtAngle)).After(kSinkTime, [this] {
    BringItemsBack();
    ShowTarget(0, -4);
    ShowTarget(1, 0);
    ShowTarget(2, 4);
  });
}

void Anim_21::StartAnim_3(SpriteRenderer& item) {
  // The item takes the middle net and its children the outer ones, at x -4 and 4. No nets are
  // raised afterwards, since this is the last round.
  Catch(0, ChildOf(item, 0));
  Catch(2, ChildOf(item, 1));
  HaulIn(Catch(1, item));
}

Flight Anim_21::Catch(int id, SpriteRenderer& picture) {
  // The net sinks for 1 s and the picture is cleared after 0.5 s, while the net is still on its
  // way down.
  GameObject& net = *_targets.at(id);
  return Fly(picture)
      .Into(net)
      .Order(kInsideOrder)
      .MoveTo(kInsideNet)
      .From(0, Tweens::LocalMoveY(net, _startPositionY, kSinkTime))
      .ClearAfter(kSinkTime / 2);
}

Flight Anim_21::HaulIn(Flight flight) {
  return flight.OnArrival([this] { PlayAudio(kCatch); }).After(kSinkTime / 2, SendItemsAway);
}

void Anim_21::ShowTarget(int id, float x) {
  GameObject& net = *_targets.at(id);
  net.SetActive(true);
  // Depth and angle are reset before the tweens start, so a net rises the same way whether it has
  // sunk before or not. With the defaults it goes from -10 to -1 while turning from -90 degrees to
  // 0.
  net.SetLocalPosition(Vec3(x, _startPositionY, 0));
  net.SetAngle(kSunkenAngle);
  Tweens::LocalMoveY(net, _endPositionY, _timeSetItem);
  Tweens::Rotate(net, {0, 0, 0}, _timeSetItem);
  PlayAudio(kRise);
}

}  // namespace Gameplay::Mission
