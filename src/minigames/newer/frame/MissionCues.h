#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"

namespace Gameplay::Mission {

/// Lets a mini-game's content answer its moments: onlookers cheer, hints go, confetti flies.
class MissionCues : public Component {
 public:
  enum class Moment { Start, Right, Wrong, Complete };

  /// Actions that follow a moment after some seconds.
  struct Cue {
    static void Describe(Schema<Cue>& schema);

    Moment on = Moment::Start;
    /// Keeps `Right` to the item with this id.
    std::optional<int> item;
    float after = 0;
    Event<> actions;
  };

  static void Describe(Schema<MissionCues>& schema);

 protected:
  void WhenStarted() override;

 private:
  void Answer(Moment moment, std::optional<int> itemId = std::nullopt);

  std::vector<Cue> _cues;
};

}  // namespace Gameplay::Mission
