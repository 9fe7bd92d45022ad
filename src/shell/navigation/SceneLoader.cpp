#include "shell/navigation/SceneLoader.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Assets.h"
#include "engine/content/Node.h"
#include "engine/input/Input.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/curtains/ScreenTransition.h"
#include "run/hub/GameState.h"
#include "run/hub/Way.h"
#include "services/progress/Variables.h"

namespace Kelvora::Trekko::Static {

namespace {

constexpr float kCurtainSeconds = 1;

/// Twice, to catch what starts in the frame between.
Task<> StopAllSoundsAsync() {
  SoundEventPlayer::StopEverything(Ending::AtOnce);
  co_await NextFrame();
  SoundEventPlayer::StopEverything(Ending::AtOnce);
  co_await NextFrame();
}

Task<bool> LoadBehindBlinds(std::string name) {
  co_await ScreenTransition::Instance()->ShowBlinds(kCurtainSeconds);
  co_await StopAllSoundsAsync();
  try {
    SceneTransition::_instance()->LoadScene(name);
  } catch (const ContentError&) {
    Log::Failure(std::current_exception());
    // The screen that was to be left is still there, and works.
    ScreenTransition::Instance()->HideBlinds(kCurtainSeconds);
    co_return false;
  }
  co_return true;
}

/// To a scene that has no state to open the blinds.
Task<> ReturnBehindBlinds(std::string name) {
  // Closing blinds that are closed would first lay the broken screen bare. Over a fade that is
  // still opening on it they close at once, before it shows.
  if (!ScreenTransition::IsShown()) {
    const float seconds = SceneTransition::IsChanging() ? 0 : kCurtainSeconds;
    co_await ScreenTransition::Instance()->ShowBlinds(seconds);
  }
  co_await StopAllSoundsAsync();
  SceneTransition::_instance()->LoadScene(name);
  co_await NextFrame();
  co_await Assets::AllDecoded();
  ScreenTransition::Instance()->HideBlinds(kCurtainSeconds);
}

}  // namespace

void SceneLoader::Initialize() const {
  ScreenTransition::SetMode(false);
}

void SceneLoader::LoadSceneByName(const std::string& name) const {
  SceneTransition::_instance()->LoadSceneWithTransition(name, /*transparent=*/false,
                                                        kCurtainSeconds);
}

void SceneLoader::LoadGarage() const {
  LoadBehindBlinds("Garage");
}

Task<bool> SceneLoader::StartGame() const {
  Variables::CoinsPerLevel = 0;
  Way::Reset();
  return LoadBehindBlinds("Gameplay");
}

Task<bool> SceneLoader::RestartGame() const {
  GameState::Instance->IsRestart = true;
  return StartGame();
}

void SceneLoader::LoadAtlas(bool anim) {
  _previousSceneName = anim ? "Galary" : "MainMenu";
  LoadSceneByName("Atlas");
}

void SceneLoader::LoadPreviousScene() const {
  Log::Info(_previousSceneName);
  LoadSceneByName(_previousSceneName);
}

void SceneLoader::LoadNextLevel() const {
  Input::SetMultiTouch(false);
  LoadSceneByName("Galary");
}

void SceneLoader::LeaveBrokenScreen() const {
  Input::SetMultiTouch(false);
  ReturnBehindBlinds("Galary");
}

}  // namespace Kelvora::Trekko::Static
