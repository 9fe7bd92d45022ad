/*
 * Loads the driver once and moves that one object from seat to seat. Loading starts on awake and
 * nothing waits for it there, so each seating request waits by itself until `_nuro` is set.
 */
#include "run/players/SittingNuro.h"

#include "engine/content/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kGrowSeconds = 0.5F;

}  // namespace

void SittingNuro::WhenAwake() {
  _contentProvider = AllServices::Single<IContentProvider>();
  Instance = this;
  LoadCharacterAsync(DestroyToken());
}

Task<> SittingNuro::LoadCharacterAsync(CancellationToken token) {
  const Ref<WorldConfig> world = _contentProvider->GetWorldConfig();
  const Ref<Template> character =
      co_await _contentProvider->LoadAssetAsync(world->CharacterInCar, ContentScope::World, token);
  _nuro = Instantiate(*character);

  const Ref<SkeletonAnimation> skeleton = _nuro->Find<SkeletonAnimation>();
  skeleton->SetSkin(world->SkinName);
  skeleton->ResetSlots();
}

Task<> SittingNuro::SetParentAsync(Ref<GameObject> seat, CancellationToken token) {
  co_await WaitUntil([this] { return static_cast<bool>(_nuro); }, token);

  const Ref<WorldConfig> world = _contentProvider->GetWorldConfig();
  // A seat that was disabled has switched the driver off, so every seating switches it on again.
  _nuro->SetActive(true);
  _nuro->SetParent(seat);
  _nuro->SetLocalPosition(world->CharacterPositionOffset);
  _nuro->SetLocalAngle(0);
  // Starting from zero lets the driver grow to the world's scale at each seating.
  _nuro->SetLocalScale(0);
  Tweens::Scale(*_nuro, world->CharacterScale, kGrowSeconds);
}
