/*
 * Rolls dice before each frame for several independent mishaps, and applies those that come up
 * directly to the current app, screen or network. The screen shape and the state of the network at
 * construction are the reference for all that follows, so the app must be running by then.
 */
#include "monkey/Mishaps.h"

#include <array>

#include "engine/net/Network.h"

namespace {

constexpr float kFramesPerSecond = 60;

/// Mean seconds between two of a kind.
constexpr float kFocusLossSeconds = 40;
constexpr float kResizeSeconds = 45;
constexpr float kStallSeconds = 20;
constexpr float kConnectionChangeSeconds = 60;

/// Little can be reached on such a screen, so it does not last.
constexpr float kNarrowSeconds = 8;
constexpr float kLongestStallSeconds = 0.5F;
constexpr auto kSecondsAway = std::to_array<float>({0.1F, 2, 45, 4000});
constexpr double kShareOnline = 0.7;

const auto kSizes = std::to_array<Vec2i>({{1280, 720},
                                          {1920, 1080},
                                          {1024, 768},
                                          {2048, 1536},
                                          {2520, 1080},
                                          {800, 480},
                                          {720, 1280},
                                          {600, 600},
                                          {1900, 200},
                                          {1, 1}});

void SetInForeground(bool inForeground) {
  App::Current().SetFocused(inForeground);
  App::Current().SetPaused(!inForeground);
}

}  // namespace

Mishaps::Mishaps(Dice& dice)
    : _dice(dice), _firstShape(Screen::Shape()), _hasNetwork(App::Get<Network>().IsReachable()) {}

void Mishaps::Befall() {
  if (Every(kFocusLossSeconds)) {
    LoseFocus();
  }
  if (Every(kResizeSeconds)) {
    // An aspect of at most 1 covers 720x1280, 600x600 and 1x1, but not 1900x200, which stays until
    // the next resize or `RestoreScreen`.
    Resize();
  } else if (Screen::Aspect() <= 1 && Every(kNarrowSeconds)) {
    RestoreScreen();
  }
  if (Every(kStallSeconds)) {
    // This is an extra step straight to the app, past the monkey's `RunFrame`, so it does not
    // count in the monkey's frames.
    App::Current().Step(_dice.Between(0, kLongestStallSeconds));
  }
  // An app that began without a network never gets one forced on it.
  if (Every(kConnectionChangeSeconds) && _hasNetwork) {
    ChangeConnection();
  }
}

void Mishaps::RestoreScreen() const {
  Screen::SetShape(_firstShape);
}

bool Mishaps::Every(float seconds) {
  // A mean of 40 seconds is a chance of 1 in 2400 per frame.
  return _dice.Chance(1 / (seconds * kFramesPerSecond));
}

void Mishaps::LoseFocus() {
  // As in a window: no frames meanwhile, and then one that has taken all that time.
  SetInForeground(false);
  SetInForeground(true);
  App::Current().Step(_dice.OneOf(kSecondsAway));
}

void Mishaps::Resize() {
  // Starting from the first shape changes the size alone, and keeps earlier resizes from adding
  // up.
  ScreenShape shape = _firstShape;
  shape.size = _dice.OneOf(kSizes);
  Screen::SetShape(shape);
}

void Mishaps::ChangeConnection() {
  // The draw ignores the present state, so a change may leave things as they were.
  App::Get<Network>().forcedReachability =
      _dice.Chance(kShareOnline) ? Reachability::ViaLocalArea : Reachability::NotReachable;
}
