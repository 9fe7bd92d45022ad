#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Tintable;
}  // namespace engine

/// Fades its children one after the other, once a second, so that a light seems to run along them.
class RunningLight : public Component {
 protected:
  /// Each arrow starts `step` more opaque than the one before, and lights up again at `dimmest`.
  RunningLight(float step, float dimmest) : _step(step), _dimmest(dimmest) {}

  void WhenStarted() override;
  void EachFrame() override;

 private:
  struct Arrow {
    Ref<Tintable> picture;
    float alpha = 0;  ///< Above 1 it stays lit for a while.

    void Show() const;
  };

  float _step;
  float _dimmest;
  std::vector<Arrow> _arrows;
};

/// For sprites in the world.
class ArrowAnim : public RunningLight {
 public:
  ArrowAnim() : RunningLight(/*step=*/0.24F, /*dimmest=*/0.17F) {}
};

/// For images on a canvas.
class ArrowAnimUI : public RunningLight {
 public:
  ArrowAnimUI() : RunningLight(/*step=*/0.32F, /*dimmest=*/0.25F) {}
};
