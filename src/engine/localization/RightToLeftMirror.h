#pragma once

#include "engine/core/Component.h"
#include "engine/ui/canvas/CanvasState.h"

namespace engine {

/// Lays out its object's rectangle and everything below it from right to left while the interface
/// is in a language written that way, so that rows start at the right edge, as a reader of Arabic
/// or Hebrew expects. Pictures and words keep their way round within their own rectangles, but for
/// a graphic that `mirrorsWithLayout`, such as an arrow that points back.
///
/// It turns its object about the middle of the rectangle, so the pivot must be centred across.
class RightToLeftMirror : public Component, public ICanvasEffect {
 public:
  static void Describe(Schema<RightToLeftMirror>& schema);

  bool IsMirrored() const { return _mirrored; }
  void Apply(CanvasState& state) const override;

 protected:
  void WhenCreated() override;
  void WhenAwake() override { Follow(); }

 private:
  void Follow();

  bool _mirrored = false;
};

}  // namespace engine
