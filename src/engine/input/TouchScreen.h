#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

/// Turns finger reports, which arrive at any moment, into one list of touches per frame. A finger
/// has one phase in a frame, so a tap shorter than a frame is spread over two and never lost.
class TouchScreen {
 public:
  /// `finger` is any number that stays the same from press to release. Touches get the lowest
  /// finger id that is free, so a lone finger is always 0.
  void Press(std::int64_t finger, Vec2 position);
  void Move(std::int64_t finger, Vec2 position);
  void Release(std::int64_t finger, Vec2 position);
  /// Takes every finger away without a release, as when the app goes to the background.
  void CancelAll();

  /// While off, a finger that lands beside another is ignored until it lifts. Fingers that are
  /// already down keep reporting, so whatever they hold is still released.
  void SetMultiTouch(bool enabled) { _multiTouch = enabled; }
  bool MultiTouch() const { return _multiTouch; }

  void BeginFrame();
  /// The touches of this frame, oldest first.
  const std::vector<Touch>& Touches() const { return _touches; }

 private:
  struct Report {
    std::int64_t finger;
    TouchPhase phase;
    Vec2 position;
  };

  void ForgetLiftedFingers();
  /// False when the report has to wait for the next frame.
  bool Apply(const Report& report);
  bool Land(const Report& report);
  int FreeFingerId() const;

  std::vector<Report> _reports;
  std::vector<Touch> _touches;
  /// The reported finger of each entry of `_touches`.
  std::vector<std::int64_t> _fingers;
  bool _multiTouch = true;
};

}  // namespace engine
