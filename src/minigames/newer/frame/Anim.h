#pragma once

#include "engine/Scripting.h"

namespace engine {
class SoundEvent;
class SpriteRenderer;
}  // namespace engine

namespace Gameplay::Mission {

/// One of a reward's sounds.
struct Audio {
  static void Describe(Schema<Audio>& schema);

  Ref<SoundEvent> Sound;
  /// Seconds after the sound before it, where they are played in a row.
  float Delay = 0;
};

/// What a mini-game does with a rightly picked item. Each subclass is one level's choreography.
class Anim : public Component {
 public:
  static void Describe(Schema<Anim>& schema);

  virtual void Play(SpriteRenderer& /*item*/, int /*itemId*/) {}
  /// A reward that tells its story item by item needs the items in the order in which the bubble
  /// asks for them, and so a game that is played by tapping.
  virtual bool TakesItemsInOrder() const { return false; }

 protected:
  void WhenStarted() override;
  virtual void StartMission() {}
  /// Throws when the template lacks something that the choreography uses.
  virtual void CheckContent() const {}

  void RequireSounds(std::size_t count) const;
  /// Entry `index` of `_audios`, as an interface sound.
  void PlayAudio(int index) const;
  void PlayAudioPositioned(int index) const;

  std::vector<Audio> _audios;
};

}  // namespace Gameplay::Mission
