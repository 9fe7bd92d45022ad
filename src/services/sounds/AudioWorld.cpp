/*
 * Passes sounds from the shared config to the interface player, either one fixed sound or the next
 * of a list. Coins and mission items each keep their own state, so one sequence does not advance
 * the other, and only the coins go back to the first sound after a pause.
 */
#include "services/sounds/AudioWorld.h"

#include "engine/audio/SoundEventPlayer.h"

namespace Kelvora::Trekko::Sounds {

void AudioWorld::PlayCardItemAdd() const {
  SoundEventPlayer::PlayInterface(_config->CardItemAdd);
}

void AudioWorld::PlayCardWin() const {
  SoundEventPlayer::PlayInterface(_config->CardWin);
}

void AudioWorld::PlayImpact() const {
  SoundEventPlayer::PlayInterface(_config->Impact);
}

void AudioWorld::PlayTunnelEntry() const {
  SoundEventPlayer::PlayInterface(_config->TunnelEntry);
}

void AudioWorld::PlayWaterSplash() const {
  SoundEventPlayer::PlayInterface(_config->WaterSplash);
}

void AudioWorld::StopWaterSplash() const {
  SoundEventPlayer::StopInterface(_config->WaterSplash);
}

void AudioWorld::PlayCollectCoin() {
  PlaySequence(_config->CoinSequence, _coinSequenceState, /*needReset=*/true);
}

void AudioWorld::PlayCollectMissionItem() {
  PlaySequence(_config->MissionItemSequence, _missionItemSequenceState, /*needReset=*/false);
}

void AudioWorld::StopAudio() const {
  SoundEventPlayer::StopAllInterface();
}

// With three sounds, quick calls play 0, 1, 2, 2, because the index is held at the last one. The
// initial time of minus infinity and the initial index of -1 both lead to 0 on the first call.
void AudioWorld::PlaySequence(const std::vector<Ref<SoundEvent>>& variants, SequentialState& state,
                              bool needReset) const {
  const double now = Time::UnscaledNow();
  const bool restarts = needReset && now - state.LastPlayTime > _config->SequenceResetDelay;
  const int last = static_cast<int>(variants.size()) - 1;
  const int index = restarts ? 0 : std::min(state.LastPlayedIndex + 1, last);
  // For an empty list at() throws, and the state is then left as it was.
  SoundEventPlayer::PlayInterface(variants.at(index));
  state = {now, index};
}

}  // namespace Kelvora::Trekko::Sounds
