/*
 * Announces the finish, then runs its steps in order: the vehicle rolls out, the driver
 * celebrates, and after a pause `GameState` is told that the finish is complete. `Initialize`
 * renews the token source that `Dispose` cancels.
 */
#include "run/finish/FinishSequence.h"

#include "engine/audio/SoundEventPlayer.h"
#include "run/camera/CommonCamera.h"
#include "run/driver/EmotionAnimations.h"
#include "run/hub/GameState.h"
#include "run/vehicle/DriveCar.h"

void FinishSequence::Finish(const Ref<GameObject>& focusObject) {
  // Listeners such as the HUD hear of the finish before the vehicle starts to roll out.
  GameState::Instance->Finish();
  PlayFinishSequenceAsync(focusObject, _cts.Token());
}

Task<> FinishSequence::PlayFinishSequenceAsync(Ref<GameObject> focusObject,
                                               CancellationToken token) {
  const Ref<DriveCar> car = CommonCamera::Car->Find<DriveCar>();
  // Not awaited, so the camera moves while the vehicle is still rolling.
  _followingCamera->ShowMission(focusObject, _finishSettings->CameraFocusDuration,
                                /*alignRight=*/true);
  co_await car->FinishAsync(_finishSettings, token);

  // Without a driver the celebration is skipped, and the run still reaches its handover.
  if (const Ref<EmotionAnimations> driver = *EmotionAnimations::Instance) {
    driver->StartAnim(Emotion::kStop);
    co_await driver->PlayFinishAsync(_finishSettings, token);
  }

  co_await Delay(_finishSettings->MissionShowDelay, token);
  SoundEventPlayer::PlayInterface(_finishSettings->MiniGameTransitionSound);
  GameState::Instance->CompleteFinish();
}
