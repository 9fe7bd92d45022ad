/*
 * Starts loading the mini-game and subscribes to the finish at the same time, so either may come
 * first. The two meet in `_mission`: the load fills it, and the camera routine waits for it before
 * it starts the game.
 */
#include "minigames/loader/MissionLoader.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "minigames/newer/frame/Mission.h"
#include "minigames/older/frame/EndMission.h"
#include "run/camera/IFollowingCamera.h"
#include "run/hub/GameState.h"
#include "services/content/IContentProvider.h"

void MissionLoader::Describe(Schema<MissionLoader>& schema) {
  schema.Field("_parentForMission", &MissionLoader::_parentForMission);
  schema.Field("_missionSpawnPosition", &MissionLoader::_missionSpawnPosition);
}

void MissionLoader::WhenStarted() {
  // `GameState::Instance` must exist by now. The token ties the load to this component's life.
  LoadMissionAsync(DestroyToken());
  GameState::Instance->OnFinishCompleted.Subscribe(this, &MissionLoader::FocusCamera);
}

Task<> MissionLoader::LoadMissionAsync(CancellationToken token) {
  const Ref<IContentProvider> content = AllServices::Single<IContentProvider>();
  const Ref<Template> game =
      co_await content->LoadAssetAsync(content->GetLevelData().Mission, ContentScope::World, token);
  // The spawn position is relative to the parent: with an unturned, unscaled parent at (100, 0,
  // 0), the default gives (116, 4, 0).
  const Vec3 place = _parentForMission->ToWorld(_missionSpawnPosition);
  _mission = Instantiate(*game, {.parent = _parentForMission, .position = place});
}

Routine MissionLoader::FocusCamera() {
  // On a slow device the finish can be over before the load.
  co_await WaitUntil([this] { return static_cast<bool>(_mission); });
  AllServices::Single<IFollowingCamera>()->ShowMission(_mission, MissionAnimationDuration, false);
  // The component found decides the family. A template without `EndMission` must hold a `Mission`,
  // which is used unchecked.
  if (const Ref<EndMission> older = _mission->Find<EndMission>()) {
    older->StartEndMission(MissionAnimationDuration);
  } else {
    _mission->Find<Gameplay::Mission::Mission>()->StartMission(MissionAnimationDuration);
  }
}
