#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Maths.h"

namespace engine {

namespace {

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

float Back(float t) {
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Four parabolas, each half as wide as the next.
float Bounce(float t) {
  constexpr float kSpan = 2.75F;
  const float fromEnd = (1 - t) * kSpan;
  float centre = 0;
  float halfWidth = 1;
  while (fromEnd > centre + halfWidth && centre + halfWidth < kSpan) {
    centre += halfWidth * 1.5F;
    halfWidth /= 2;
  }
  return halfWidth * halfWidth - (fromEnd - centre) * (fromEnd - centre);
}

}  // namespace

// After `Linear`, the members come in threes: a curve, its mirror image, and the two joined.
float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) {
    return Clamp01(t);
  }
  constexpr std::array kCurves{Sine, Quad, Cubic, Back, Bounce};
  const int index = static_cast<int>(ease) - 1;
  const auto curve = kCurves.at(index / 3);
  switch (index % 3) {
    case 0:
      return curve(t);
    case 1:
      return 1 - curve(1 - t);
    default:
      return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
  }
}

}  // namespace engine
