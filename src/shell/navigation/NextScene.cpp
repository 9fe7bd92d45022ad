/*
 * Forwards scene changes from content to the shared SceneLoader, which does the actual loading.
 */
#include "shell/navigation/NextScene.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "services/sounds/AudioWorld.h"
#include "shell/navigation/SceneLoader.h"

void NextScene::Describe(Schema<NextScene>& schema) {
  schema.Action("LoadSceneByName", &NextScene::LoadSceneByName);
  schema.Action("ExitGameplay", &NextScene::ExitGameplay);
}

void NextScene::LoadSceneByName(const std::string& name) const {
  AllServices::Single<SceneLoader>()->LoadSceneByName(name);
}

void NextScene::ExitGameplay() const {
  // The loader stops sounds only after the blinds have closed; this call silences the run's audio
  // before they start.
  AllServices::Single<AudioWorld>()->StopAudio();
  Input::SetMultiTouch(false);
  AllServices::Single<SceneLoader>()->LoadGarage();
}
