#pragma once

#include "engine/content/Event.h"
#include "engine/ui/canvas/CanvasState.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

/// Fires when a graphic on or below its object is tapped. It dips while pressed; only its picture
/// shrinks, so the object's scale is free for tweens and the finger cannot slip off the edge.
class Button : public Control,
               public IPointerDown,
               public IPointerUp,
               public IPointerClick,
               public ISubmit,
               public ICanvasEffect {
 public:
  static void Describe(Schema<Button>& schema);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit(NavigationEvent& event) override;
  void Apply(CanvasState& state) const override;

  Event<> onClick;

 protected:
  /// A subclass that overrides one of these calls it too.
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  void Click();

  bool _dips = true;
  int _fingersDown = 0;
  /// Stays true until the dip is complete, so that even the quickest tap shows.
  bool _sinking = false;
  /// From 0 at rest to 1 fully pressed.
  float _depth = 0;
};

}  // namespace engine
