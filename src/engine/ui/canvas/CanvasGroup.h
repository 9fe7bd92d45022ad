#pragma once

#include "engine/ui/canvas/CanvasState.h"

namespace engine {

/// Fades its object with all below it, and switches their touches off together.
class CanvasGroup : public Component, public ICanvasEffect {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  /// When false, touches go through to whatever is behind.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  /// When false, buttons and sliders still catch touches but do nothing.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void Apply(CanvasState& state) const override;

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
  bool _interactable = true;
};

}  // namespace engine
