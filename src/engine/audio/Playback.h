#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

/// Keeps time for every voice of the app, holds them while it is in the background, and tells what
/// is heard. Clips are named by their addresses.
class Playback : public Object {
 public:
  Playback();

  static Ref<Voice> Start(Ref<AudioClip> clip, VoiceOptions options = {});

  /// The clips that have begun and are neither paused nor fading out, oldest first.
  static std::vector<std::string> Playing();
  static bool IsPlaying(std::string_view clip);

  /// The gain of the clip's loudest voice; 0 when it is muted or not playing.
  static float GainOf(std::string_view clip);

  /// The last thousand clips that began, oldest first, and how often one is among them.
  static const std::deque<std::string>& Played();
  static int TimesPlayed(std::string_view clip);

 private:
  void Advance();
  void BeginIfDue(Voice& voice);
  void FollowAppPause();

  std::vector<Ref<Voice>> _voices;
  std::deque<std::string> _played;
};

}  // namespace engine
