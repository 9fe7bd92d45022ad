#pragma once

#include <map>

#include "engine/audio/AudioClip.h"

namespace engine {

class Voice;

enum class SoundKind { Music, Sound, Interface };

/// Fades are in seconds.
struct SimpleSoundOptions {
  float volume = 1;
  bool loop = false;
  float fadeIn = 0;
  float fadeOut = 0;
  bool keepAcrossScenes = false;
};

/// Plays clips outside the mixer, under one global volume for each kind of sound. They end with the
/// active scene unless they are kept. Each play gives an id; an empty clip plays nothing.
class SimpleSoundPlayer {
 public:
  static constexpr int kNoSound = -1;

  /// Fades out the music that is playing.
  static int PlayMusic(const Ref<AudioClip>& clip, const SimpleSoundOptions& options = {});
  static int PlaySound(const Ref<AudioClip>& clip, const SimpleSoundOptions& options = {});
  static int PlayInterface(const Ref<AudioClip>& clip, const SimpleSoundOptions& options = {});

  /// With the sound's own fade. The id of one that has ended is ignored.
  static void Stop(int id);

  /// From 0 to 1, and 1 at first. A change also reaches what is playing.
  static float GlobalVolume(SoundKind kind);
  static void SetGlobalVolume(SoundKind kind, float volume);

 private:
  static int Play(SoundKind kind, const Ref<AudioClip>& clip, const SimpleSoundOptions& options);

  std::map<SoundKind, float> _volumes;
  std::map<int, Ref<Voice>> _voices;
  int _lastId = 0;
  int _musicId = kNoSound;
};

}  // namespace engine
