/*
 * Holds the voices of the app and moves them on once a frame, after the late phase. `Start` adds a
 * voice, `Advance` lets it begin, run and end, and the queries read the same list. Other classes
 * keep references to voices, but time passes for them only here.
 */
#include "engine/audio/Playback.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine {
namespace {

constexpr std::size_t kRememberedClips = 1000;

}  // namespace

Playback::Playback() {
  App::At(Phase::AfterLate).Subscribe(this, &Playback::Advance);
  App::Current().PauseChanged.Subscribe(this, &Playback::FollowAppPause);
}

Ref<Voice> Playback::Start(Ref<AudioClip> clip, VoiceOptions options) {
  auto& self = App::Get<Playback>();
  const Ref<Voice> voice = Make<Voice>(std::move(clip), std::move(options));
  // A voice without a delay begins within this call, not a frame later.
  self.BeginIfDue(*voice);
  self._voices.push_back(voice);
  return voice;
}

std::vector<std::string> Playback::Playing() {
  std::vector<std::string> clips;
  for (const Ref<Voice>& voice : App::Get<Playback>()._voices) {
    if (voice->HasBegun() && voice->IsPlaying()) {
      clips.push_back(voice->Clip()->Address());
    }
  }
  return clips;
}

bool Playback::IsPlaying(std::string_view clip) {
  return std::ranges::count(Playing(), clip) > 0;
}

float Playback::GainOf(std::string_view clip) {
  float loudest = 0;
  for (const Ref<Voice>& voice : App::Get<Playback>()._voices) {
    if (voice->Clip()->Address() == clip) {
      loudest = std::max(loudest, voice->Gain());
    }
  }
  return loudest;
}

const std::deque<std::string>& Playback::Played() {
  return App::Get<Playback>()._played;
}

int Playback::TimesPlayed(std::string_view clip) {
  return static_cast<int>(std::ranges::count(Played(), clip));
}

void Playback::Advance() {
  // Delays, fades and positions all stand still while the app is paused.
  if (App::Current().IsPaused()) {
    return;
  }
  // Nothing called from this loop, a voice's `level` function included, may start a voice: the
  // list could move in memory under it.
  for (const Ref<Voice>& voice : _voices) {
    voice->Advance(Time::UnscaledDelta());
    // Comes after the advance, so a delay that runs out in this frame starts the sound in this
    // frame, at position 0.
    BeginIfDue(*voice);
  }
  // Ended voices are removed after the loop because stopping one only marks it.
  std::erase_if(_voices, [](const Ref<Voice>& voice) { return voice->HasEnded(); });
}

void Playback::BeginIfDue(Voice& voice) {
  if (!voice.IsDue()) {
    return;
  }
  // Noted once per voice, so a loop counts as one play however often it goes round.
  _played.push_back(voice.Clip()->Address());
  if (_played.size() > kRememberedClips) {
    _played.pop_front();
  }
  voice.Begin();
}

void Playback::FollowAppPause() {
  for (const Ref<Voice>& voice : _voices) {
    voice->RefreshStream();
  }
}

}  // namespace engine
