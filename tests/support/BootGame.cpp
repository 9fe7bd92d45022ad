/*
 * Runs the startup hooks, adds the audio object, then instantiates the bootstrapper template and
 * steps the app until the sound service says it is ready.
 */
#include "support/BootGame.h"

#include "app/StartupHooks.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "foundations/audio/AudioManager.h"
#include "services/sounds/SoundReadyService.h"

void BootGame(TestApp& app) {
  RunStartupHooks();
  GameObject::Create("Audio")->Add<CoreUtils::SoundManager::Audio::AudioManager>();
  Instantiate(*Assets::Load<Template>("shell/bootstrapper"));
  // One second of game time is 60 frames; sound that is not ready by then fails the test.
  ASSERT_TRUE(app.AdvanceUntil(SoundReadyService::IsReady, 1));
}

void UseEmptyScenes(std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    ContentFiles::Define(ContentFiles::Resolve(name), "children: {}");
  }
}
