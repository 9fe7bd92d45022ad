/*
 * Takes the game from its intro through one level to the gallery, as a chain of phases that share
 * one pair of hands. Each phase waits for a scene, an object or a signal of GameState, and
 * announces through Reached what it has got to. PlayLevel runs the phases in the order they need,
 * while Launch is needed once per app. The two kinds of mini-game have their own players, and the
 * reward panel has a third.
 */
#include "playtest/Playthrough.h"

#include "app/StartupHooks.h"
#include "engine/content/Scenes.h"
#include "engine/core/Enum.h"
#include "foundations/curtains/ScreenTransition.h"
#include "playtest/NewerGamePlayer.h"
#include "playtest/OlderGamePlayer.h"
#include "playtest/RewardPlayer.h"
#include "run/camera/CommonCamera.h"
#include "run/hub/GameState.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "shell/navigation/SceneLoader.h"

namespace {

/// Long enough for a curtain to open.
constexpr float kCurtainSeconds = 0.6F;
constexpr float kSettlingSeconds = 3;

}  // namespace

void Playthrough::Play() {
  Launch();
  PlayLevel();
}

void Playthrough::PlayLevel() {
  Start();
  Drive();
  Finish();
  PlayMiniGame();
  TakeReward();
}

void Playthrough::Launch() {
  RunStartupHooks();
  Scenes::Load("IntroScene");
  _hands.WaitFor("the main menu", [] { return Scenes::ActiveName() == "MainMenu"; });
  _hands.Wait(kCurtainSeconds);
}

void Playthrough::Start() {
  // World and vehicle are set before the gallery loads, so that it and the run start from them.
  Variables::CurrentPack = _options.world;
  SaveProfil::SaveIdTransport(_options.vehicle);
  AllServices::Single<SceneLoader>()->LoadSceneByName("Galary");
  // Levels count from 0 in the options but from 1 in the gallery: level 0 of Forest is
  // Forest/Grid/Level1.
  TapWhenFree(fmt::format("{}/Grid/Level{}", EnumName(_options.world), _options.level + 1));
  TapWhenFree("Safe/Start");

  // The car can be there while the curtain still covers it, so both are checked.
  _hands.WaitFor("the run", [] { return CommonCamera::Car && !ScreenTransition::IsShown(); });
  _hands.Wait(kCurtainSeconds);
  Reached.Emit("start");
}

void Playthrough::Drive() {
  DrivePlayer(_hands, _options.style, _options.seed).Play();
  Reached.Emit("finish-line");
}

void Playthrough::Finish() {
  WaitForSignal("the celebration to end", &GameState::OnFinishCompleted);
  Reached.Emit("celebration");
}

void Playthrough::PlayMiniGame() {
  // A signal that fired before this call goes unnoticed, so this phase must follow Finish at once.
  WaitForSignal("the mini-game to start", &GameState::OnMiniGameStarted);
  Reached.Emit("mini-game");

  // The whole game is played inside the wait, because its end signal can fire before the player
  // returns.
  WaitForSignal("the mini-game to end", &GameState::OnEndMission, [this] {
    const auto wait = [this](float seconds) { _hands.Wait(seconds); };
    if (NewerGamePlayer::IsOnStage()) {
      NewerGamePlayer(_hands, wait).Play();
    } else {
      OlderGamePlayer(_hands, wait).Play();
    }
  });
  Reached.Emit("mini-game-won");
}

void Playthrough::TakeReward() {
  RewardPlayer player(_hands);
  // Without a gift, the moments "gift" and "pieces" are not announced.
  if (player.WatchBar()) {
    Reached.Emit("gift");
    player.OpenGift();
    Reached.Emit("pieces");
  }
  player.WaitForButtons();
  Reached.Emit("reward");
  player.GoOn();
  _hands.Wait(kCurtainSeconds);
  Reached.Emit("gallery");
}

void Playthrough::ReturnToMenu() {
  AllServices::Single<SceneLoader>()->LoadSceneByName("MainMenu");
  _hands.WaitFor("the main menu", [] { return Scenes::ActiveName() == "MainMenu"; });
  _hands.Wait(kSettlingSeconds);
}

void Playthrough::TapWhenFree(const std::string& path) {
  // The wait and the tap use the same path, so what was found free is what gets touched.
  _hands.WaitFor(path, [&] { return Hands::CanTouch(path); });
  _hands.Tap(path);
}

void Playthrough::WaitForSignal(std::string_view what, Signal<> GameState::* signal,
                                const std::function<void()>& meanwhile) {
  // The run may end while it waits, and its signal with it.
  const Ref<GameState> state = *GameState::Instance;
  // Cleared before subscribing, or the signal of an earlier phase would end this wait at once.
  _signalled = false;
  const ListenerId listener = ((*state).*signal).Subscribe(this, [this] { _signalled = true; });
  if (meanwhile) {
    meanwhile();
  }
  // If the signal fired during `meanwhile`, this returns without running a frame.
  _hands.WaitFor(what, [this] { return _signalled; });
  if (state) {
    (state.Get()->*signal).Unsubscribe(listener);
  }
}
