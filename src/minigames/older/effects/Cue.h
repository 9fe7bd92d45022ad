#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/content/Event.h"

/// Wired calls that are due some seconds into a `Cue`.
struct CueStep {
  static void Describe(Schema<CueStep>& schema);

  float at = 0;
  Event<> calls;
};

/// Lets content put its calls on a time line, and hold them back until several things have
/// happened.
class Cue : public Component {
 public:
  static void Describe(Schema<Cue>& schema);

  /// Starts the time line, once it has been called as often as `after` says.
  void Play();

 protected:
  void WhenEnabled() override;

 private:
  Routine Run(CueStep step);

  std::vector<CueStep> _steps;
  int _after = 1;
  bool _playOnEnable = false;
  int _calls = 0;
};
