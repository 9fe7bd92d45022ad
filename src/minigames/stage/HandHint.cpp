/*
 * Counts the time without touches while a subclass offers a move, and plays that move with the
 * hand once _patience is reached. A touch, or the lack of a move, hides the hand and starts the
 * count again.
 */
#include "minigames/stage/HandHint.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kRaisedScale = 1;
constexpr float kPressedScale = 0.7F;
constexpr float kPressTime = 0.35F;
constexpr float kTravelTime = 1;

}  // namespace

void HandHint::Describe(Schema<HandHint>& schema) {
  schema.Field("_hand", &HandHint::_hand);
  schema.Field("_patience", &HandHint::_patience);
}

void HandHint::EachFrame() {
  const std::optional<Gesture> move = Input::Touches().empty() ? NextGesture() : std::nullopt;
  if (!move) {
    PutAway();
    return;
  }
  _waited += Time::Delta();
  if (_waited >= _patience) {
    Demonstrate(*move);
  }
}

void HandHint::Demonstrate(const Gesture& gesture) {
  // Also zeroes the wait, so showings are _patience apart from start to start. With 4 s, a carry
  // of 0.35 + 1 + 0.35 = 1.7 s leaves 2.3 s without the hand.
  PutAway();
  GameObject& hand = *_hand;
  hand.SetActive(true);
  hand.SetPosition(Vec3(gesture.from, hand.Position().z));
  hand.SetLocalScale(kRaisedScale);
  _gesture = Sequence(this).Append(Tweens::Scale(hand, kPressedScale, kPressTime));
  if (gesture.to) {
    _gesture.Append(Tweens::Move(hand, Vec3(*gesture.to, hand.Position().z), kTravelTime));
  } else {
    _gesture.Append(Tweens::Scale(hand, kRaisedScale, kPressTime));
    _gesture.Append(Tweens::Scale(hand, kPressedScale, kPressTime));
  }
  _gesture.Append(Tweens::Scale(hand, kRaisedScale, kPressTime));
  _gesture.AppendCallback([this] { _hand->SetActive(false); });
}

void HandHint::PutAway() {
  _gesture.Kill();
  _hand->SetActive(false);
  _waited = 0;
}
