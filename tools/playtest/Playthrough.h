#pragma once

#include <cstdint>
#include <string>

#include "playtest/DrivePlayer.h"
#include "playtest/Hands.h"
#include "services/progress/PackType.h"

class GameState;

/// What is played, and how.
struct PlayOptions {
  static constexpr int kLevelsInWorld = 8;

  PackType world = PackType::Forest;
  int level = 0;
  int vehicle = 0;
  DriveStyle style = DriveStyle::Gas;
  std::uint64_t seed = 1;
};

/// Plays one level of the real game, by touches alone. Each phase takes over where the one before
/// it ends, and throws `Stuck` when it cannot get to its own end.
class Playthrough : public Object {
 public:
  /// `runFrame` runs one frame of the app.
  Playthrough(std::function<void()> runFrame, PlayOptions options)
      : _hands(std::move(runFrame)), _options(options) {}

  /// All phases, in an app that has no scene yet.
  void Play();

  /// From `Start` to `TakeReward`.
  void PlayLevel();

  /// Through the intro, to the main menu.
  void Launch();
  /// In a booted game: through the gallery and the garage, until the blinds have opened.
  void Start();
  /// To the finish line.
  void Drive();
  /// Watches the roll-out and the celebration.
  void Finish();
  /// Until the reward panel opens.
  void PlayMiniGame();
  /// Through the reward panel, back to the level gallery.
  void TakeReward();
  /// From anywhere, and waits until all has come to rest there.
  void ReturnToMenu();

  /// A moment worth a picture, with its name.
  Signal<const std::string&> Reached;

 private:
  /// Waits until the object is there, and no curtain is in the way.
  void TapWhenFree(const std::string& path);

  /// Runs `meanwhile`, and then waits until that signal of the run's `GameState` has fired.
  void WaitForSignal(std::string_view what, Signal<> GameState::* signal,
                     const std::function<void()>& meanwhile = {});

  Hands _hands;
  PlayOptions _options;
  bool _signalled = false;
};
