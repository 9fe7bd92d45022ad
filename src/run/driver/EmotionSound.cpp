/*
 * Finds the sound for an emotion by the animation's name and plays it at the driver's own object.
 * The fun sound also plays when that object is enabled again, and a collider tagged "Tunnel"
 * starts the surprise along with a sound from `AudioWorld`.
 */
#include "run/driver/EmotionSound.h"

#include <map>

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "run/driver/EmotionAnimations.h"
#include "services/sounds/AudioWorld.h"
#include "services/sounds/SoundReadyService.h"

void EmotionSound::Describe(Schema<EmotionSound>& schema) {
  schema.Field("_carFunSound", &EmotionSound::_carFunSound);
  schema.Field("_carSlowlySound", &EmotionSound::_carSlowlySound);
  schema.Field("_carStopSound", &EmotionSound::_carStopSound);
  schema.Field("_finishJumpSound", &EmotionSound::_finishJumpSound);
  schema.Field("_finishFunSound", &EmotionSound::_finishFunSound);
  schema.Field("_finishIdleSound", &EmotionSound::_finishIdleSound);
}

// Until the sound service is ready a request is dropped, not queued.
void EmotionSound::Play(std::string_view name) const {
  if (SoundReadyService::IsReady()) {
    SoundEventPlayer::PlayAt(SoundOf(name), Owner());
  }
}

void EmotionSound::WhenEnabled() {
  // Still false on the first enabling, because `WhenStarted` sets it only afterwards.
  if (_playEmotion) {
    Play(Emotion::kFun);
  }
}

void EmotionSound::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Tunnel")) {
    // The surprise is dropped if another emotion is running; the tunnel sound plays regardless.
    Owner().Find<EmotionAnimations>()->StartSurpriseNoSound();
    AllServices::Single<AudioWorld>()->PlayTunnelEntry();
  }
}

Ref<SoundEvent> EmotionSound::SoundOf(std::string_view name) const {
  // Keys compare by their text, so a name built at run time matches too. A name without an entry
  // gives null.
  const std::map<std::string_view, Ref<SoundEvent>> sounds{
      {Emotion::kFun, _carFunSound},          {Emotion::kSlowly, _carSlowlySound},
      {Emotion::kStop, _carStopSound},        {Emotion::kFinishJump, _finishJumpSound},
      {Emotion::kFinishFun, _finishFunSound}, {Emotion::kFinishIdle, _finishIdleSound},
  };
  const auto found = sounds.find(name);
  return found == sounds.end() ? nullptr : found->second;
}
