/*
 * Gives each started voice a number and keeps it in a map, through which `Stop` finds it again.
 * The three public ways of playing differ only in the kind of sound, and music also replaces the
 * music before it. Volumes are looked up by kind whenever a voice works out its gain.
 */
#include "engine/audio/SimpleSoundPlayer.h"

#include "engine/audio/Playback.h"
#include "engine/core/App.h"
#include "engine/core/Maths.h"
#include "engine/core/World.h"

namespace engine {

int SimpleSoundPlayer::PlayMusic(const Ref<AudioClip>& clip, const SimpleSoundOptions& options) {
  // Checked before the stop, so an empty clip leaves the present music playing.
  if (!clip) {
    return kNoSound;
  }
  int& musicId = App::Get<SimpleSoundPlayer>()._musicId;
  // The old music fades by its own options while the new one starts, so the two can overlap. At
  // first the id is `kNoSound`, which is never in the map.
  Stop(musicId);
  musicId = Play(SoundKind::Music, clip, options);
  return musicId;
}

int SimpleSoundPlayer::PlaySound(const Ref<AudioClip>& clip, const SimpleSoundOptions& options) {
  return Play(SoundKind::Sound, clip, options);
}

int SimpleSoundPlayer::PlayInterface(const Ref<AudioClip>& clip,
                                     const SimpleSoundOptions& options) {
  return Play(SoundKind::Interface, clip, options);
}

void SimpleSoundPlayer::Stop(int id) {
  const auto& voices = App::Get<SimpleSoundPlayer>()._voices;
  if (const auto found = voices.find(id); found != voices.end()) {
    found->second->FadeOut();
  }
}

float SimpleSoundPlayer::GlobalVolume(SoundKind kind) {
  const auto& volumes = App::Get<SimpleSoundPlayer>()._volumes;
  // A kind has no entry until its volume is set.
  return volumes.contains(kind) ? volumes.at(kind) : 1;
}

void SimpleSoundPlayer::SetGlobalVolume(SoundKind kind, float volume) {
  App::Get<SimpleSoundPlayer>()._volumes[kind] = Clamp01(volume);
}

int SimpleSoundPlayer::Play(SoundKind kind, const Ref<AudioClip>& clip,
                            const SimpleSoundOptions& options) {
  if (!clip) {
    return kNoSound;
  }
  // `level` holds the kind and not a volume, which is how a later change of the global volume is
  // heard.
  const VoiceOptions manner{
      .volume = options.volume,
      .loop = options.loop,
      .fadeIn = options.fadeIn,
      .fadeOut = options.fadeOut,
      .owner = options.keepAcrossScenes ? WeakOwner() : WeakOwner(World::ActiveScene()),
      .level = [kind] { return GlobalVolume(kind); }};

  auto& self = App::Get<SimpleSoundPlayer>();
  // Ended voices are dropped only when something new is played, which keeps the map from growing
  // without end.
  std::erase_if(self._voices, [](const auto& entry) { return entry.second->HasEnded(); });
  // Ids count up from 1 and are not used again, so an old id cannot stop a newer sound.
  self._voices[++self._lastId] = Playback::Start(clip, manner);
  return self._lastId;
}

}  // namespace engine
