/*
 * Plays a click for a button and runs an optional callback after a fixed delay. _isPlaying keeps a
 * second sound from starting over the first, while _clickCallback holds the waiting callback and
 * makes further calls return early.
 */
#include "foundations/kit/SoundPlayer.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Schema.h"
#include "engine/ui/widgets/Button.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

namespace {

constexpr float kClickSeconds = 0.4F;

}  // namespace

void UIKitSounds::Describe(Schema<UIKitSounds>& schema) {
  schema.Field("SoundClick", &UIKitSounds::SoundClick);
}

void SoundPlayer::Describe(Schema<SoundPlayer>& schema) {
  schema.Field("_uiSounds", &SoundPlayer::_uiSounds);
  schema.Shorthand("_uiSounds");
  schema.Action("PlayClickSound",
                static_cast<void (SoundPlayer::*)()>(&SoundPlayer::PlayClickSound));
}

void SoundPlayer::WhenStarted() {
  if (const Ref<Button> button = Owner().Find<Button>()) {
    button->onClick.Subscribe(this, [this] { PlayClickSound(); });
  }
}

void SoundPlayer::PlayClickSound(std::function<void()> onFinishCallback) {
  if (_clickCallback) {
    return;
  }
  _clickCallback = std::move(onFinishCallback);
  // A callback given while a plain click sounds starts no new sound but is kept. The earlier
  // click's timer runs it, so one given at 0.3 seconds is called at 0.4.
  if (!std::exchange(_isPlaying, true)) {
    SimpleSoundPlayer::PlayInterface(_uiSounds->SoundClick);
  }
  FinishLater();
}

Task<> SoundPlayer::FinishLater() {
  co_await Delay(kClickSeconds);
  _isPlaying = false;
  if (_clickCallback) {
    Guarded(_clickCallback);
  }
  // Cleared after the callback has run, so a PlayClickSound call made inside it is still dropped.
  _clickCallback = nullptr;
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
