/*
 * Ties a sound chosen in content to the button on the same object.
 */
#include "services/sounds/OnClickButtonSoundPlayer.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/ui/widgets/Button.h"

namespace Kelvora::Trekko::Sounds {

void OnClickButtonSoundPlayer::Describe(Schema<OnClickButtonSoundPlayer>& schema) {
  schema.Field("_sound", &OnClickButtonSoundPlayer::_sound);
  schema.Shorthand("_sound");
}

void OnClickButtonSoundPlayer::WhenAwake() {
  // The object must carry a Button, because the result is used unchecked. The sound is read at the
  // click, not at the subscription.
  Owner().Find<Button>()->onClick.Subscribe(this,
                                            [this] { SoundEventPlayer::PlayInterface(_sound); });
}

}  // namespace Kelvora::Trekko::Sounds
