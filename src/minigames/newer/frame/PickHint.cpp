#include "minigames/newer/frame/PickHint.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/Item.h"
#include "minigames/newer/frame/Mission.h"
#include "minigames/newer/frame/Target.h"

namespace Gameplay::Mission {

namespace {

constexpr float kRaisedScale = 1;
constexpr float kPressedScale = 0.7F;
constexpr float kPressTime = 0.35F;
constexpr float kTravelTime = 1;

}  // namespace

void PickHint::Describe(Schema<PickHint>& schema) {
  schema.Field("_hand", &PickHint::_hand);
  schema.Field("_patience", &PickHint::_patience);
}

void PickHint::EachFrame() {
  const Ref<Item> wanted = Mission::Instance->WantedItem();
  if (!wanted || !Input::Touches().empty()) {
    PutAway();
    return;
  }
  _waited += Time::Delta();
  if (_waited >= _patience) {
    Demonstrate(*wanted);
  }
}

void PickHint::Demonstrate(const Item& item) {
  PutAway();
  GameObject& hand = *_hand;
  hand.SetActive(true);
  hand.SetPosition(item.Owner().Position());
  hand.SetLocalScale(kRaisedScale);
  _gesture = Sequence(this).Append(Tweens::Scale(hand, kPressedScale, kPressTime));
  if (const Ref<Target> target = Mission::Instance->TargetOf(item)) {
    _gesture.Append(Tweens::Move(hand, target->Owner().Position(), kTravelTime));
  } else {
    _gesture.Append(Tweens::Scale(hand, kRaisedScale, kPressTime));
    _gesture.Append(Tweens::Scale(hand, kPressedScale, kPressTime));
  }
  _gesture.Append(Tweens::Scale(hand, kRaisedScale, kPressTime));
  _gesture.AppendCallback([this] { _hand->SetActive(false); });
}

void PickHint::PutAway() {
  _gesture.Kill();
  _hand->SetActive(false);
  _waited = 0;
}

}  // namespace Gameplay::Mission
