#pragma once

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

namespace Kelvora::Trekko::Sounds {

/// Plays a sound when the button on its object is clicked.
class OnClickButtonSoundPlayer : public Component {
 public:
  static void Describe(Schema<OnClickButtonSoundPlayer>& schema);

 protected:
  void WhenAwake() override;

 private:
  Ref<SoundEvent> _sound;
};

}  // namespace Kelvora::Trekko::Sounds
