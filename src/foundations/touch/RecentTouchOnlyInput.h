#pragma once

#include <optional>

#include "engine/Scripting.h"
#include "engine/ui/events/InputSource.h"

namespace Kelvora::RecentTouchOnlyInput {

/// Chooses the one finger that drives the interface: the last to have come down. When it lifts, the
/// others still count for nothing, so a hand that rests on the screen does no harm.
class RecentTouchOnlyInput : public InputSource {
 public:
  static void Describe(Schema<RecentTouchOnlyInput>& schema);

  /// Empty when that finger is no longer down.
  std::optional<Touch> MostRecentTouch() const {
    return GetTouchByFingerId(_mostRecentTouchFingerId);
  }
  /// Once in every frame that has touches.
  virtual void ProcessTouches();

  /// For the finger that has been superseded.
  Signal<const Touch&> OnTouchCancel;

 private:
  static constexpr int kNoFinger = -1;

  static bool IsTouchOnRaycast(const Touch& touch);
  std::optional<Touch> GetTouchByFingerId(int fingerId) const;
  void TouchCancel(const Touch& successor);

  /// A new finger takes over only where it lands on something.
  bool _cancelTouchIfNextInteractable = false;
  int _mostRecentTouchFingerId = kNoFinger;
};

}  // namespace Kelvora::RecentTouchOnlyInput
