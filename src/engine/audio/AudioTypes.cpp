/*
 * Registers two kinds of asset and three components with `Types`; a further sound type that
 * content should name has to be added here.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundTrigger.h"
#include "engine/content/Types.h"

namespace engine {

void AddAudioTypes() {
  Types::Add<AudioListener>();
  Types::Add<AudioMixer>();
  Types::Add<AudioSource>();
  Types::Add<SoundEvent>();
  Types::Add<SoundTrigger>();
}

}  // namespace engine
