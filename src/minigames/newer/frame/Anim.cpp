/*
 * Hooks each reward to the start of the mission and gives it its sounds by index.
 */
#include "minigames/newer/frame/Anim.h"

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

void Audio::Describe(Schema<Audio>& schema) {
  schema.Field("Sound", &Audio::Sound);
  schema.Field("Delay", &Audio::Delay);
  // An entry can be just a sound, which leaves its delay at 0.
  schema.Shorthand("Sound");
}

void Anim::Describe(Schema<Anim>& schema) {
  schema.Field("_audios", &Anim::_audios);
  schema.Check(&Anim::CheckContent);
}

void Anim::WhenStarted() {
  // The call is virtual, so the subclass's override runs. A subclass with its own `WhenStarted`
  // must call this one.
  Mission::Instance->OnStartMission.Subscribe(this, &Anim::StartMission);
}

void Anim::RequireSounds(std::size_t count) const {
  RequireEntries("_audios", _audios.size(), count);
}

void Anim::PlayAudio(int index) const {
  // `at` throws for an index outside the list.
  AudioController::PlayShot(_audios.at(index).Sound);
}

void Anim::PlayAudioPositioned(int index) const {
  SoundEventPlayer::PlayAt(_audios.at(index).Sound, Owner());
}

}  // namespace Gameplay::Mission
