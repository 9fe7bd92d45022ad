#pragma once

#include "engine/core/Color.h"

namespace engine {

/// A component with a colour of its own, which clips can change.
class Tintable {
 public:
  virtual ~Tintable() = default;

  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
