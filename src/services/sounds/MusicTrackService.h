#pragma once

#include "foundations/singleton/ComponentSingleton.h"
#include "services/sounds/MusicTracksMap.h"

namespace Kelvora::Trekko::Sounds {

/// Plays the music of each scene. A tune that two scenes share plays on across the change.
class MusicTrackService : public ComponentSingleton<MusicTrackService> {
 public:
  static void Describe(Schema<MusicTrackService>& schema);

 protected:
  void OnAwakened() override;
  void OnDestroyed() override;

 private:
  void OnSceneChanged();
  Task<> PlayMusicForState(EnumTypes::State state, EnumTypes::WorldType world);
  bool IsPlaying(const SceneMusicTrack& track) const;
  void StopCurrentTrack();

  Ref<MusicTracksMap> _musicTracksMap;
  Ref<SoundEvent> _currentTrack;
  AssetReference<SoundEvent> _currentTrackReference;
  CancellationSource _cts;
};

}  // namespace Kelvora::Trekko::Sounds
