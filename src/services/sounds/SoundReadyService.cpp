/*
 * Lets callers wait until sound is ready, and lets a probe end that wait after a fixed time.
 */
#include "services/sounds/SoundReadyService.h"

namespace Kelvora::Trekko::Sounds {

// Once the gate is open the token plays no part, and the caller gets a task with nothing to wait
// for.
Task<> SoundReadyService::WaitReadyAsync(CancellationToken token) {
  return IsReady() ? Task<>() : UntilDone(_readyTcs->GetTask(), std::move(token));
}

void SoundReadyService::MarkReadyFailed() {
  // The probe calls this after its delay in any case, so an open gate must return here or every
  // normal launch would log the warning.
  if (IsReady()) {
    return;
  }
  MarkReady();
  Log::Warning(
      "[SoundReadyService] Timed out waiting for AssetAddress AudioMixer. Sounds will play but "
      "volume settings may not be applied to early sounds.");
}

void SoundReadyProbe::CreateProbe() {
  const Ref<GameObject> probe = GameObject::Create("[SoundReadyProbe]");
  probe->Add<SoundReadyProbe>();
  // A scene change during the five seconds would otherwise take the probe, and its countdown,
  // away.
  probe->KeepAcrossScenes();
}

Routine SoundReadyProbe::Watch() {
  co_await Delay(TIMEOUT_SECONDS);
  SoundReadyService::MarkReadyFailed();
}

}  // namespace Kelvora::Trekko::Sounds
