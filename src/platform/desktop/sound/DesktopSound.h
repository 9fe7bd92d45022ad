#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"
#include "platform/desktop/sound/Mixer.h"

struct SDL_Thread;

namespace platform {

/// The desktop's sound card, and the mix of the sounds that play on it. The card opens on a thread
/// of its own while the first frames are drawn; a sound that starts before then begins when it is
/// open.
class DesktopSound final : public engine::Object, public engine::AudioOutput {
 public:
  /// Makes it the running app's output, before anything plays. Without a card the app stays
  /// silent. SDL counts its parts unguarded, so call this after the window has opened.
  static void Install();

  DesktopSound();
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;
  ~DesktopSound() override;

  std::unique_ptr<engine::AudioStream> Open(const engine::SampleFile& samples, bool loop,
                                            float gain) override;

 private:
  /// On the opening thread.
  static int OpenCard(void* self);
  /// Once the card's fate is known, and a sound that starts then cannot be heard.
  bool IsSilent() const;
  /// In the frame loop, until the card's fate is known.
  void ReportOpening();
  /// On the audio thread: fills `bytes` with the mix.
  static void Mix(void* self, std::uint8_t* bytes, int length);

  Mixer _mixer;
  std::uint32_t _card = 0;
  std::atomic<bool> _isSettled = false;
  std::optional<std::string> _failure;  ///< Written before `_isSettled`.
  /// SDL's own, for SDL frees what it keeps for a thread only when one of its own ends.
  SDL_Thread* _opener;
};

}  // namespace platform
