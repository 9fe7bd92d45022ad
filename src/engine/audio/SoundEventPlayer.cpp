/*
 * Plays events through `Playback` and records each voice with its event and place. Starting and
 * stopping both search these records: an event at one place is apart from the same event
 * elsewhere. Each voice carries a function that combines the mixer's gain with the nearness of the
 * listener, so both are followed while it sounds. Records of ended voices are cleared whenever the
 * list is fetched.
 */
#include "engine/audio/SoundEventPlayer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Playback.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Maths.h"

namespace engine {
namespace {

// More of one sound at once would only be louder, so the oldest makes way.
constexpr std::size_t kMostAtOnce = 3;

/// Falls from 1 at the listener to 0 at the range. It remembers the place of an owner that is gone.
class Nearness {
 public:
  Nearness(const Ref<GameObject>& owner, float range) : _owner(owner), _range(range) {}

  float Measure() {
    if (_owner) {
      // Taken anew at each measurement, so the sound follows a moving owner.
      _place = Vec2(_owner->Position());
    }
    const std::optional<Vec2> listener = AudioListener::Place();
    // Full volume when there is no limit, no owner or no listener. The check also keeps a range of
    // 0 out of the division below.
    if (_range <= 0 || !_place || !listener) {
      return 1;
    }
    // With a range of 10, a distance of 4 gives 0.6; a distance of 12 would give -0.2 and is
    // raised to 0.
    return Clamp01(1 - (glm::distance(*_place, *listener) / _range));
  }

 private:
  Ref<GameObject> _owner;
  float _range;
  std::optional<Vec2> _place;
};

}  // namespace

void SoundEventPlayer::PlayInterface(const Ref<SoundEvent>& event, float delay) {
  Play(event, {}, delay);
}

void SoundEventPlayer::StopInterface(const Ref<SoundEvent>& event, Ending ending) {
  Stop(event, {}, ending);
}

void SoundEventPlayer::StopAllInterface(Ending ending) {
  // A default `Place` is the effects group without an owner, so music and sounds at objects are
  // left alone.
  StopIf(ending, [](const Instance& instance) { return instance.place == Place{}; });
}

void SoundEventPlayer::PlayAt(const Ref<SoundEvent>& event, GameObject& owner) {
  Play(event, {.owner = owner});
}

void SoundEventPlayer::StopAt(const Ref<SoundEvent>& event, GameObject& owner, Ending ending) {
  Stop(event, {.owner = owner}, ending);
}

void SoundEventPlayer::StopAllAt(GameObject& owner, Ending ending) {
  StopIf(ending, [&](const Instance& instance) { return instance.place.owner == &owner; });
}

void SoundEventPlayer::PlayMusic(const Ref<SoundEvent>& event) {
  // The same event is spared, so asking again for a music loop that is playing lets it run on
  // without a break.
  StopIf(Ending::FadeOut, [&](const Instance& instance) {
    return instance.place.group == MixerGroup::Music && instance.event != event;
  });
  Play(event, {.group = MixerGroup::Music});
}

void SoundEventPlayer::StopMusic(const Ref<SoundEvent>& event, Ending ending) {
  Stop(event, {.group = MixerGroup::Music}, ending);
}

bool SoundEventPlayer::IsMusicPlaying(const Ref<SoundEvent>& event) {
  return !PlayingVoices(event, {.group = MixerGroup::Music}).empty();
}

void SoundEventPlayer::StopEverything(Ending ending) {
  StopIf(ending, [](const Instance& /*instance*/) { return true; });
}

// The one way to the list. A call may remove entries, so it must not be made while looping over
// the result of an earlier one.
std::vector<SoundEventPlayer::Instance>& SoundEventPlayer::Instances() {
  std::vector<Instance>& instances = App::Get<SoundEventPlayer>()._instances;
  std::erase_if(instances, [](const Instance& instance) { return instance.voice->HasEnded(); });
  return instances;
}

std::vector<Ref<Voice>> SoundEventPlayer::PlayingVoices(const Ref<SoundEvent>& event,
                                                        const Place& place) {
  std::vector<Ref<Voice>> voices;
  for (const Instance& instance : Instances()) {
    // Voices that are fading out do not count, so a loop can be started again during its own fade.
    if (instance.event == event && instance.place == place && instance.voice->IsPlaying()) {
      voices.push_back(instance.voice);
    }
  }
  return voices;
}

void SoundEventPlayer::Play(const Ref<SoundEvent>& event, const Place& place, float delay) {
  if (!event) {
    return;
  }
  const std::vector<Ref<Voice>> playing = PlayingVoices(event, place);
  if (event->IsLoop() && !playing.empty()) {
    return;
  }
  // Records are added at the end, so the front is the oldest. When three are playing, a fourth
  // fades out the first, which leaves three that count. A front still waiting for its delay is
  // spared, because `FadeOut` would cancel it unheard.
  if (playing.size() >= kMostAtOnce && playing.front()->HasBegun()) {
    playing.front()->FadeOut();
  }

  // Everything is captured by value, since the function outlives this call. It is mutable because
  // `Nearness` stores the last place, separately for each voice.
  const auto level = [group = place.group,
                      nearness = Nearness(place.owner, event->_range)]() mutable {
    return AudioMixer::GainOf(group) * nearness.Measure();
  };
  // Only a loop gets an owner and ends with it; any other sound plays out after its object is
  // gone.
  const VoiceOptions options{.volume = event->_volume,
                             .loop = event->IsLoop(),
                             .delay = delay,
                             .fadeIn = event->_fadeIn,
                             .fadeOut = event->_fadeOut,
                             .owner = event->IsLoop() ? WeakOwner(place.owner) : WeakOwner(),
                             .level = level};
  // The next clip is taken only here, so a loop turned away above does not use up a turn.
  Instances().push_back({event, place, Playback::Start(event->NextClip(), options)});
}

void SoundEventPlayer::Stop(const Ref<SoundEvent>& event, const Place& place, Ending ending) {
  StopIf(ending, [&](const Instance& instance) {
    return instance.event == event && instance.place == place;
  });
}

// Stopping only marks the voices, and their records stay until the next `Instances` call, so the
// loop's list does not change. `matches` must therefore not call `Instances` itself.
void SoundEventPlayer::StopIf(Ending ending, const std::function<bool(const Instance&)>& matches) {
  for (const Instance& instance : Instances()) {
    if (!matches(instance)) {
      continue;
    }
    if (ending == Ending::FadeOut) {
      instance.voice->FadeOut();
    } else {
      instance.voice->Stop();
    }
  }
}

}  // namespace engine
