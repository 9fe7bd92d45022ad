/*
 * Loads sound events and hands out their clips in turn. An address with a document gives the event
 * described there; without one, it is taken as the address of a clip and wrapped in an event with
 * the default settings.
 */
#include "engine/audio/SoundEvent.h"

#include <algorithm>

#include "engine/content/ContentFiles.h"
#include "engine/content/Schema.h"

namespace engine {

void SoundEvent::Describe(Schema<SoundEvent>& schema) {
  schema.Field("clips", &SoundEvent::_clips);
  schema.Field("volume", &SoundEvent::_volume);
  schema.Field("fadeIn", &SoundEvent::_fadeIn);
  schema.Field("fadeOut", &SoundEvent::_fadeOut);
  schema.Field("range", &SoundEvent::_range);
  schema.Check(&SoundEvent::CheckClips);
}

Ref<SoundEvent> SoundEvent::Load(const std::string& address) {
  if (!ContentFiles::HasDocument(address)) {
    const Ref<SoundEvent> plain = Make<SoundEvent>();
    plain->_clips = {Assets::Load<AudioClip>(address)};
    return plain;
  }
  const Ref<SoundEvent> described = DataAsset::Load(address).As<SoundEvent>();
  if (!described) {
    throw ContentError("'" + address + "' is not a SoundEvent");
  }
  return described;
}

float SoundEvent::Length() const {
  float longest = 0;
  for (const Ref<AudioClip>& clip : _clips) {
    longest = std::max(longest, clip->Length());
  }
  return longest;
}

void SoundEvent::CheckClips() const {
  // `IsLoop` takes the first clip and `NextClip` divides by their number, so the list must not be
  // empty. The projection `Get` makes a null reference count as false.
  if (_clips.empty() || !std::ranges::all_of(_clips, &Ref<AudioClip>::Get)) {
    throw ContentError("a sound event needs its clips");
  }
}

Ref<AudioClip> SoundEvent::NextClip() {
  // Three clips are played as 0, 1, 2, 0 and so on.
  return _clips[_turn++ % _clips.size()];
}

}  // namespace engine
