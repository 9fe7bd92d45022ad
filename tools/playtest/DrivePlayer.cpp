/*
 * Plays a level by touching its pedal and jump button until the game reports the finish. `Play`
 * hands a check to `Hands::WaitFor`, which works the controls, watches that the vehicle gets on
 * and tells whether the end has come.
 */
#include "playtest/DrivePlayer.h"

#include "run/camera/CommonCamera.h"
#include "run/controls/Accelerator.h"
#include "run/controls/JumpController.h"
#include "run/hub/GameState.h"

namespace {

constexpr int kPedalFinger = 0;
constexpr int kJumpFinger = 1;
constexpr float kPedalChangesPerSecond = 1.5F;
constexpr float kJumpTapsPerSecond = 2;

constexpr float kLongestDriveSeconds = 600;
/// A vehicle that does not gain this many units in this many seconds is stuck.
constexpr float kMilestoneDistance = 10;
constexpr float kMilestoneSeconds = 8;

}  // namespace

void DrivePlayer::Play() {
  GameState::Instance->OnFinished.Subscribe(this, [this] { _finished = true; });
  const auto drive = [this] {
    WorkControls();
    CheckProgress();
    return _finished;
  };
  _hands.WaitFor("the finish line", drive, kLongestDriveSeconds);
  SetPedal(false);
}

void DrivePlayer::WorkControls() {
  if (_style == DriveStyle::Gas) {
    // Asked for again at every check: it does nothing while the pedal is held, and otherwise tries
    // until the pedal can be touched.
    SetPedal(true);
  } else if (_style == DriveStyle::Mash) {
    if (Happens(kPedalChangesPerSecond)) {
      SetPedal(!_pedalDown);
    }
    if (Happens(kJumpTapsPerSecond) && Hands::CanTouch(JumpController::Instance->Owner())) {
      _hands.Tap(*JumpController::Instance, kJumpFinger);
    }
  }
}

// `_pedalDown` changes only along with a real press or release, so the finger is never pressed
// twice or lifted without a press.
void DrivePlayer::SetPedal(bool down) {
  if (down && !_pedalDown && Hands::CanTouch(Accelerator::Instance->Owner())) {
    _hands.Press(*Accelerator::Instance, kPedalFinger);
    _pedalDown = true;
  } else if (!down && _pedalDown) {
    _hands.Release(kPedalFinger);
    _pedalDown = false;
  }
}

void DrivePlayer::CheckProgress() {
  const Vec3 position = CommonCamera::Car->Position();
  // The milestone starts at minus infinity, so the first check sets it. From a milestone at 50 the
  // vehicle must reach 60 within 8 seconds; rolling back gains nothing.
  if (position.x >= _milestoneX + kMilestoneDistance) {
    _milestoneX = position.x;
    _milestoneTime = Time::Now();
  } else if (Time::Now() > _milestoneTime + kMilestoneSeconds) {
    throw Stuck(fmt::format("The vehicle is stuck at ({:.1f}, {:.1f}), turned by {:.0f} degrees",
                            position.x, position.y, CommonCamera::Car->Angle()));
  }
}

// At 1.5 times per second, a frame of 1/60 second has a chance of 0.025. The clamp keeps long
// frames within the 0 to 1 that the distribution requires.
bool DrivePlayer::Happens(float timesPerSecond) {
  return std::bernoulli_distribution(Clamp01(timesPerSecond * Time::Delta()))(_random);
}
