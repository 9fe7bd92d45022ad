#pragma once

#include "engine/graphics/Gradient.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

/// Rays of light from the centre of its rectangle over a glowing disc, as wide as the rectangle's
/// shorter side, both coloured by one gradient from the centre to the rim. They are painted in
/// plain colours, which cost a software driver a fraction of what reading a picture does, with a
/// smooth edge that stays as thin at any size.
class Rays : public Graphic {
 public:
  static void Describe(Schema<Rays>& schema);

  void Draw(DrawList& list, Color color) override;

 private:
  struct Ring;

  /// The colours of the rays and of the gaps between them at `t` of the way to the rim.
  Ring RingAt(float t) const;

  int _count = 12;
  /// The angle that each ray spans, in degrees.
  float _width = 15;
  /// Colours and opacities from the centre (0) to the rim (1), each blended on its own.
  Gradient _shine;
  /// The disc's opacity, of the same gradient.
  float _disc = 1;
  /// How wide the edge of a ray is, from its colour to the gap's, in pixels.
  float _edge = 1.5F;
};

}  // namespace engine
