/*
 * Shows how far the vehicle has come towards the next mission item, and which item that is.
 * Positions arrive through `SetNextMissionItemPosition`, which holds one current target and one
 * queued behind it. Collecting or missing an item leads to `UpdateState`, which moves on to the
 * queued target and the next slot not yet received.
 */
#include "run/hud/ProgressBar.h"

#include <utility>

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "run/camera/CommonCamera.h"
#include "run/players/PlayersController.h"
#include "services/content/IContentProvider.h"

namespace {

constexpr float kArrowCount = 10;
/// World units that the vehicle drives while the arrows move on by one.
constexpr float kDistancePerArrow = 19;
/// An item this many world units behind the vehicle has been missed.
constexpr float kMissedDistance = 5;

/// Each move of the collect animation takes one beat.
constexpr float kBeatSeconds = 0.5F;
constexpr float kShowOffScale = 2.5F;

float CarX() {
  return CommonCamera::Car->Position().x;
}

}  // namespace

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
  schema.Field("_startPoint", &ProgressBar::_startPoint);
  schema.Field("_endPoint", &ProgressBar::_endPoint);
  schema.Field("_missionItem", &ProgressBar::_missionItem);
  schema.Field("_transport", &ProgressBar::_transport);
  schema.Field("_center", &ProgressBar::_center);
  schema.Field("_missionItemBody", &ProgressBar::_missionItemBody);
  schema.Field("_arrows", &ProgressBar::_arrows);
  schema.Field("_light", &ProgressBar::_light);
}

void ProgressBar::SetNextMissionItemPosition(float positionX) {
  // Only one position can wait: a further call before the promotion replaces it.
  _queuedMissionItemPositionX = positionX;
  if (!_currentMissionItemPositionX) {
    PromoteQueuedMissionItemPosition();
  }
}

void ProgressBar::PromoteQueuedMissionItemPosition() {
  // Empties the queue as it reads it. If nothing was queued, there is no current target until the
  // next position arrives.
  _currentMissionItemPositionX = std::exchange(_queuedMissionItemPositionX, std::nullopt);
}

void ProgressBar::Collect() {
  // Must be marked before `UpdateState`, which would otherwise consider this slot again.
  _received.at(_id) = true;
  // A slot without a picture in `RecueilliItems` still counts as received, but has no animation.
  if (_id < std::ssize(RecueilliItems)) {
    PlayCollectAnimation(RecueilliItems[_id]);
    RecueilliItems[_id]->SetColor(Color::White());
  }
  UpdateState();
}

void ProgressBar::WhenStarted() {
  if (_transport) {
    _transport->SetActive(false);
  }
  LoadItemsAsync(DestroyToken());
}

void ProgressBar::EachFrame() {
  if (!_loaded) {
    return;
  }
  // The offset scrolls the arrows with the vehicle: at x = 38 it is 38 / 19 = 2 arrows. The width
  // repeats the arrow ten times along the bar.
  _arrows->SetUv(Rect::FromSize({CarX() / kDistancePerArrow, 0}, {kArrowCount, 1}));
  if (!_currentMissionItemPositionX) {
    return;
  }
  const float itemX = *_currentMissionItemPositionX;
  // The share of the way from the last update to the item. From 100 to an item at 200, a vehicle
  // at 150 gives 0.5, the middle of the bar.
  const float progress = InverseLerp(_pathTraveled, itemX, CarX());
  _missionItem->SetPosition(Lerp(_startPoint->Position(), _endPoint->Position(), progress));
  // A missed item is not marked as received, so its slot comes round again later.
  if (CarX() > itemX + kMissedDistance) {
    UpdateState();
  }
}

Task<> ProgressBar::LoadItemsAsync(CancellationToken token) {
  const auto content = AllServices::Single<IContentProvider>();
  const LevelData level = content->GetLevelData();
  for (int slot = 0; slot < kSlots; ++slot) {
    _items.at(slot) =
        co_await content->LoadAssetAsync(level.Items.at(slot), ContentScope::World, token);
  }
  SetItem(_id);
  co_await WaitUntil([] { return static_cast<bool>(CommonCamera::Car); }, token);
  // Set last, because `EachFrame` reads the position of the vehicle, which may appear later than
  // the pictures.
  _loaded = true;
}

void ProgressBar::SetItem(int slot) const {
  _missionItemBody->SetSprite(_items.at(slot));
  _missionItemBody->SetNativeSize();
}

void ProgressBar::UpdateState() {
  // The next stretch is measured from here, so the marker starts again at the left end.
  _pathTraveled = CarX();
  PromoteQueuedMissionItemPosition();

  // Looks from the slot after the current one and wraps round, with the current slot last. With
  // three slots and `_id` 1 the order is 2, 0, 1, so a missed item that is the only one left is
  // chosen again.
  for (int ahead = 1; ahead <= kSlots; ++ahead) {
    const int slot = (_id + ahead) % kSlots;
    if (!_received.at(slot)) {
      _id = slot;
      SetItem(slot);
      ItemsForMission::Instance->CurrentId = slot;
      return;
    }
  }
  // Everything has been received: the marker is hidden, and without a target `EachFrame` moves
  // only the arrows.
  _missionItemBody->Owner().Parent()->SetActive(false);
  _currentMissionItemPositionX.reset();
}

void ProgressBar::PlayCollectAnimation(const Ref<Image>& image) {
  const Ref<GameObject> item = image->Owner();
  const Ref<GameObject> slot = item->Parent();
  // Read before the item changes parent, since both values are relative to its slot.
  const Vec3 restPosition = item->LocalPosition();
  const Vec3 restScale = item->LocalScale();

  item->SetParent(_center);
  item->SetPosition(PlayersController::BagForPlayer->Position());
  item->SetLocalScale(0);

  // Takes five beats, 2.5 seconds in all. The item grows out of the bag to the centre, the light
  // comes up behind it, and after a pause the light fades and the item returns. It is back under
  // its slot before the last move, because the rest position only holds there.
  Sequence(this)
      .Append(Tweens::LocalMove(*item, Vec3(), kBeatSeconds))
      .Join(Tweens::Scale(*item, kShowOffScale, kBeatSeconds))
      .AppendCallback([this, item] { _light->Owner().SetPosition(item->Position()); })
      .Append(Tweens::Tint(*_light, Color::White(), kBeatSeconds))
      .AppendCallback([item, slot] { item->SetParent(slot); })
      .AppendInterval(kBeatSeconds)
      .Append(Tweens::Tint(*_light, Color::White().WithAlpha(0), kBeatSeconds))
      .Append(Tweens::LocalMove(*item, restPosition, kBeatSeconds))
      .Join(Tweens::Scale(*item, restScale, kBeatSeconds));
}
