/*
 * Binds four sounds to their content keys and plays them through the interface player. The play
 * methods keep no state, so they may be called in any order. Nothing here stops a sound, but
 * AudioWorld::StopAudio does, since it ends all interface sounds.
 */
#include "services/sounds/MissionSounds.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"

namespace Kelvora::Trekko::Sounds {

void MissionSoundsConfig::Describe(Schema<MissionSoundsConfig>& schema) {
  schema.Field("AppearSound", &MissionSoundsConfig::AppearSound);
  schema.Field("GrabSound", &MissionSoundsConfig::GrabSound);
  schema.Field("ReleaseSound", &MissionSoundsConfig::ReleaseSound);
  schema.Field("WrongSound", &MissionSoundsConfig::WrongSound);
}

void MissionSounds::PlayAppear() const {
  SoundEventPlayer::PlayInterface(_config->AppearSound);
}

void MissionSounds::PlayGrab() const {
  SoundEventPlayer::PlayInterface(_config->GrabSound);
}

void MissionSounds::PlayRelease() const {
  SoundEventPlayer::PlayInterface(_config->ReleaseSound);
}

void MissionSounds::PlayWrong() const {
  SoundEventPlayer::PlayInterface(_config->WrongSound);
}

}  // namespace Kelvora::Trekko::Sounds
