/*
 * Follows the active scene and keeps the matching music playing. A scene change gives a State from
 * the scene's name and a world from Variables, and the map turns the pair into a track. If that
 * track is already playing it is left alone; otherwise the old one is stopped, and the new one is
 * loaded and played in a coroutine. `_cts` belongs to the latest attempt, so a new change cancels
 * a load still under way.
 */
#include "services/sounds/MusicTrackService.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "engine/core/Letters.h"
#include "services/content/AssetAddressHelper.h"
#include "services/progress/Variables.h"
#include "services/sounds/SoundReadyService.h"

namespace Kelvora::Trekko::Sounds {

using EnumTypes::WorldType;

namespace {

// PackType and WorldType are joined only by name, so a world must be spelt alike in both, apart
// from case. One without a match gets `Any`.
WorldType CurrentWorld() {
  const std::string name = Variables::GetCurrentLocationName();
  for (const WorldType world : EnumValues<WorldType>()) {
    if (LowerCase(EnumName(world)) == name) {
      return world;
    }
  }
  Log::Error(
      "[MusicTrackService] World name '{}' could not be parsed to WorldType. Defaulting to Any.",
      name);
  return WorldType::Any;
}

}  // namespace

void MusicTrackService::Describe(Schema<MusicTrackService>& schema) {
  schema.Field("_musicTracksMap", &MusicTrackService::_musicTracksMap);
}

void MusicTrackService::OnAwakened() {
  Scenes::ActiveChanged().Subscribe(this, &MusicTrackService::OnSceneChanged);
}

void MusicTrackService::OnDestroyed() {
  _cts.Cancel();
}

void MusicTrackService::OnSceneChanged() {
  const std::string& scene = Scenes::ActiveName();
  if (const auto state = ParseEnum<EnumTypes::State>(scene)) {
    PlayMusicForState(*state, CurrentWorld());
    return;
  }
  Log::Error("[MusicTrackService] Scene name '{}' does not match any State enum. Stopping music.",
             scene);
  StopCurrentTrack();
}

Task<> MusicTrackService::PlayMusicForState(EnumTypes::State state, WorldType world) {
  const std::optional<SceneMusicTrack> track = _musicTracksMap->GetTrack(state, world);
  // This check comes before the stop, so that a tune shared by two scenes is not cut.
  if (track && IsPlaying(*track)) {
    co_return;
  }
  // A scene without a track passes through here too, and so falls silent.
  StopCurrentTrack();
  if (!track) {
    co_return;
  }

  // Nothing is stored before the load is over, so a cancelled attempt cannot disturb the next.
  const CancellationToken token = _cts.Renew();
  try {
    co_await SoundReadyService::WaitReadyAsync(token);
    _currentTrack = co_await AssetAddressHelper::LoadAssetAsync(track->SoundReference, token);
    // The reference is stored only after the load, so that `IsPlaying` does not take a track that
    // is still loading for a playing one.
    _currentTrackReference = track->SoundReference;
    SoundEventPlayer::PlayMusic(_currentTrack);
    Log::Info("[MusicTrackService] Playing music: {}", _currentTrack->Name());
  } catch (const std::exception& error) {
    Log::Error("[MusicTrackService] Failed to load or play music track '{0}'. Exception: {1}",
               track->SoundReference.address, error.what());
  }
}

bool MusicTrackService::IsPlaying(const SceneMusicTrack& track) const {
  return _currentTrackReference.address == track.SoundReference.address &&
         SoundEventPlayer::IsMusicPlaying(_currentTrack);
}

void MusicTrackService::StopCurrentTrack() {
  // Cancelling first keeps a pending load from storing its track after this cleanup.
  _cts.Cancel();
  _currentTrackReference = {};
  // The exchange empties the member, so a second call finds nothing to stop or release. Release
  // comes last, because the stop and the log still use the track.
  if (const Ref<SoundEvent> track = std::exchange(_currentTrack, nullptr)) {
    SoundEventPlayer::StopMusic(track);
    Log::Info("[MusicTrackService] Stopping music: {}", track->Name());
    AssetAddressHelper::Release(track);
  }
}

}  // namespace Kelvora::Trekko::Sounds
