/*
 * Registers the scene references that the run needs, each under the name by which content supplies
 * it.
 */
#include "run/context/GameplayContext.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"

void GameplayContext::Describe(Schema<GameplayContext>& schema) {
  schema.Field("PlayersController", &GameplayContext::PlayersController);
  schema.Field("TracksParent", &GameplayContext::TracksParent);
  schema.Field("FinishSettings", &GameplayContext::FinishSettings);
  schema.Field("GameplayConfig", &GameplayContext::GameplayConfig);
  // Registered as a template rather than an object, so it has to be instantiated before it exists
  // in the scene.
  schema.Field("Mission", &GameplayContext::Mission);
  schema.Field("Camera", &GameplayContext::Camera);
  schema.Field("CameraSettings", &GameplayContext::CameraSettings);
  schema.Field("MissionSoundsConfig", &GameplayContext::MissionSoundsConfig);
}
