/*
 * Registers the track-side classes with the content system, one Types::Add call per class.
 * AddTrackTypes adds the camera, chunk, configuration and background types itself, then calls
 * three local helpers for pickups, triggers and props.
 */
#include "run/TrackTypes.h"

#include "engine/content/Types.h"
#include "run/background/ParallaxContainer.h"
#include "run/camera/CameraSettings.h"
#include "run/chunks/Chunk.h"
#include "run/chunks/ChunkItemSpawner.h"
#include "run/despawn/Teleport.h"
#include "run/loop/FollowPlayer.h"
#include "run/loop/LoopTrigger.h"
#include "run/loop/OnLoop.h"
#include "run/mission/ItemsForMission.h"
#include "run/pickups/ItemGroup.h"
#include "run/pickups/Items.h"
#include "run/pickups/Magnet.h"
#include "run/planning/GameplayConfig.h"
#include "run/props/AnimationTrigger.h"
#include "run/props/AntiStuck.h"
#include "run/props/BoostAnimation.h"
#include "run/props/ChangeSortingTrigger.h"
#include "run/props/LooseObstacle.h"
#include "run/props/RandomObjectActivator.h"
#include "run/props/Roadside.h"
#include "run/props/TrickMovement.h"
#include "run/switching/Switcher.h"

namespace {

// Coin and MissionItem have no include of their own name; they come in through the other headers,
// as do Destroyer, EndLoop, TeleportTrigger, Transport and ParallaxItem.
void AddPickupTypes() {
  Types::Add<Coin>();
  Types::Add<ItemGroup>();
  Types::Add<Items>();
  Types::Add<ItemsForMission>();
  Types::Add<Magnet>();
  Types::Add<MissionItem>();
}

// Switcher is the one type here that is added under a name given by hand, so that string has to
// stay in step with the content that uses it.
void AddTriggerTypes() {
  Types::Add<Destroyer>();
  Types::Add<EndLoop>();
  Types::Add<FollowPlayer>();
  Types::Add<LoopTrigger>();
  Types::Add<OnLoop>();
  // The interface kit has a Switcher too.
  Types::Add<Kelvora::Trekko::GameplayScene::Switcher>("GameplaySwitcher");
  Types::Add<Teleport>();
  Types::Add<TeleportTrigger>();
  Types::Add<Transport>();
}

// The using directive ends with this function, which is why Switcher above is spelled out in full.
void AddPropTypes() {
  using namespace Kelvora::Trekko;
  Types::Add<Animation::AnimationTrigger>();
  Types::Add<Animation::BoostAnimation>();
  Types::Add<AntiStuck>();
  Types::Add<GameplayScene::Obstacles::ChangeSortingTrigger>();
  Types::Add<GameplayScene::RandomObjectActivator>();
  Types::Add<LooseObstacle>();
  Types::Add<Roadside>();
  Types::Add<TrickMovement>();
}

}  // namespace

void AddTrackTypes() {
  Types::Add<CameraSettings>();
  Types::Add<Chunk>();
  Types::Add<ChunkItemSpawner>();
  Types::Add<GameplayConfig>();
  Types::Add<ParallaxContainer>();
  Types::Add<ParallaxItem>();
  AddPickupTypes();
  AddTriggerTypes();
  AddPropTypes();
}
