/*
 * Alternates between random touches and a grown-up's help until enough frames have passed, then
 * demands a way to the menu and into a level. Both sides run their frames through `RunFrame`,
 * because the hands are built on it, so `Watch` checks for exceptions and stuck curtains whoever
 * is playing. A complaint leaves `Play` as an exception. The random choices of the monkey, its
 * mishaps and the grown-up come from one shared `Dice`, so adding or moving a roll changes all
 * that follows.
 */
#include "monkey/Monkey.h"

#include <array>

#include "app/StartupHooks.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "monkey/Sights.h"
#include "parents/gate/ParentalGateMath.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
/// In one scene; a restless monkey may keep a curtain busy for longer by going from scene to scene.
constexpr int kLongestCurtainSeconds = 15;
constexpr int kLongestMoodFrames = 8 * kFramesPerSecond;

constexpr auto kMoods = std::to_array<Mood>({
    {.fingers = 0, .touchesPerSecond = 0},
    {.fingers = 1, .touchesPerSecond = 1},
    {.fingers = 1, .touchesPerSecond = 6},
    {.fingers = 2, .touchesPerSecond = 4},
    {.fingers = Paws::kFingers, .touchesPerSecond = 15},
});

/// Per mood. A run is left more rarely, or no mini-game would ever be reached.
constexpr double kShareRestless = 0.35;
constexpr double kShareRestlessInRun = 0.03;
constexpr double kShareOfGatesAnswered = 0.5;
constexpr double kShareOfLevelsFinished = 0.025;
constexpr double kShareOfLevelsStarted = 0.03;
constexpr double kShareOfReturns = 0.01;

/// Per frame, while restless.
constexpr double kBackKeyChance = 0.012;

bool IsInRun() {
  return Scenes::ActiveName() == "Gameplay";
}

}  // namespace

Monkey::Monkey(std::function<void()> runFrame, std::uint64_t seed)
    : _runFrame(std::move(runFrame)), _dice(seed) {
  // The callback only notes the first exception; `Watch` throws after the frame, so that nothing
  // is thrown through the code that was logging.
  Log::MessageWritten().Subscribe(this, [this](const LogMessage& message) {
    if (message.level == LogLevel::Exception && !_exception) {
      _exception = message.text;
    }
  });
}

void Monkey::Play(float minutes) {
  RunStartupHooks();
  Scenes::Load("IntroScene");
  const int frames = RoundToInt(minutes * kFramesPerMinute);
  // Frames spent by the grown-up count too, and a turn that has begun is finished, so play may run
  // over the limit.
  while (_frames < frames) {
    Romp();
    GetHelp();
  }
  HandOver();
  _grownUp.ReturnToMenu();
  _grownUp.StartLevel();
}

void Monkey::RunFrame() {
  _runFrame();
  ++_frames;
  Watch();
}

void Monkey::Watch() {
  if (_exception) {
    throw std::runtime_error("An exception was logged: " + *_exception);
  }
  if (Scenes::ActiveName() != _scene) {
    _scene = Scenes::ActiveName();
    // The count starts afresh in each scene, even when the curtain stays closed across the change.
    _coveredFrames = 0;
    Log::Info("[Monkey] Frame {}: {}", _frames, _scene);
  }
  ++_visits[_scene];
  _coveredFrames = Sights::IsCurtainInTheWay() ? _coveredFrames + 1 : 0;
  // The limit is 900 frames, so the 901st covered frame in a row throws.
  if (_coveredFrames > kLongestCurtainSeconds * kFramesPerSecond) {
    throw Stuck(fmt::format("A curtain has stayed closed for {} s", kLongestCurtainSeconds));
  }
}

void Monkey::Romp() {
  const Mood mood = ChooseMood();
  const bool wasInRun = IsInRun();
  // A mood lasts from 1 to 480 frames, which is at most 8 seconds.
  for (std::size_t left = 1 + _dice.Below(kLongestMoodFrames); left > 0; --left) {
    _paws.Move(mood);
    if (mood.restless && _dice.Chance(kBackKeyChance)) {
      Input::Keys().Press(Key::Back);
      Input::Keys().Release(Key::Back);
    }
    _mishaps.Befall();
    RunFrame();
    // The mood was drawn with the menu's share of restlessness, 0.35. Ending it on entering a run
    // lets the next be drawn with 0.03, so that the back key does not end the run at once.
    if (!wasInRun && IsInRun()) {
      return;
    }
  }
}

Mood Monkey::ChooseMood() {
  Mood mood = _dice.OneOf(kMoods);
  mood.restless = _dice.Chance(IsInRun() ? kShareRestlessInRun : kShareRestless);
  return mood;
}

void Monkey::GetHelp() {
  // The gate is answered with the fingers lifted, but without `HandOver`, so the screen keeps its
  // present shape. If the roll fails, the branches below still get their chance.
  if (ParentalGateMath::IsShown() && _dice.Chance(kShareOfGatesAnswered)) {
    _paws.LiftAll();
    _grownUp.AnswerGate();
  } else if (IsInRun() && _dice.Chance(kShareOfLevelsFinished)) {
    HandOver();
    _grownUp.FinishLevel();
  } else if (_dice.Chance(kShareOfReturns)) {
    HandOver();
    _grownUp.ReturnToMenu();
  } else if (!IsInRun() && _dice.Chance(kShareOfLevelsStarted)) {
    HandOver();
    // `StartLevel` only knows the way from the menu, so the grown-up goes there first.
    _grownUp.ReturnToMenu();
    _grownUp.StartLevel();
  }
}

void Monkey::HandOver() {
  Log::Info("[Monkey] Frame {}: a grown-up takes over", _frames);
  // Fingers still down would mix with the grown-up's taps, and a tiny screen could hide the
  // buttons.
  _paws.LiftAll();
  _mishaps.RestoreScreen();
}
