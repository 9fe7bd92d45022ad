#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/SoundEvent.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays a sound event at its object: when it is switched on, and whenever it is asked to, even
/// while off. Switching it off ends a loop.
class SoundTrigger : public Component {
 public:
  static void Describe(Schema<SoundTrigger>& schema);

  /// At most once in a frame.
  void Play();
  void Stop();

 protected:
  void WhenEnabled() override { Play(); }
  void WhenDisabled() override;

 private:
  Ref<SoundEvent> _sound;
  std::optional<std::int64_t> _playedInFrame;
};

}  // namespace engine
