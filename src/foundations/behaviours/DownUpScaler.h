/*
 * Shrinks a button on press and restores it on release or when the pointer leaves.
 */
#pragma once

#include "engine/Scripting.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class Button;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Shrinks a button while a finger is on it.
class DownUpScaler : public Component, public IPointerDown, public IPointerUp, public IPointerExit {
 public:
  static void Describe(Schema<DownUpScaler>& schema);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { ScaleBack(); }
  // A finger that slides off restores the button without waiting for its release.
  void OnPointerExit(const PointerEvent& /*event*/) override { ScaleBack(); }

 protected:
  void WhenAwake() override;

 private:
  void ScaleBack();

  // Seconds for one way, down or back.
  float _time = 0.1F;
  // A factor on the resting scale, not a scale of its own.
  float _scale = 0.95F;
  bool _useOriginalScale = true;
  Ref<Button> _button;
  Vec3 _originScale{1};
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
