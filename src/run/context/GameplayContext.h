#pragma once

#include "engine/Scripting.h"
#include "engine/graphics/Camera.h"
#include "run/camera/CameraSettings.h"
#include "run/hub/FinishSettings.h"
#include "run/planning/GameplayConfig.h"
#include "run/players/PlayersController.h"
#include "services/sounds/MissionSounds.h"
#include "services/states/StateContext.h"

namespace Kelvora::Trekko::GameplayScene {

/// Holds what the run's services need of the scene, and keeps the shell in its gameplay state for
/// as long as the scene lasts.
class GameplayContext : public StateContext<GameplayContext, GameStateType::Gameplay> {
 public:
  static void Describe(Schema<GameplayContext>& schema);

  Ref<::PlayersController> PlayersController;
  /// The parent of the chunks and the mission loader.
  Ref<GameObject> TracksParent;
  Ref<::FinishSettings> FinishSettings;
  Ref<::GameplayConfig> GameplayConfig;
  /// The mission loader.
  Ref<Template> Mission;
  Ref<engine::Camera> Camera;
  Ref<::CameraSettings> CameraSettings;
  Ref<::MissionSoundsConfig> MissionSoundsConfig;
};

}  // namespace Kelvora::Trekko::GameplayScene

using Kelvora::Trekko::GameplayScene::GameplayContext;
