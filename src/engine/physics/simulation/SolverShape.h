#pragma once

#include <memory>

#include "engine/physics/Collider.h"

class b2Shape;

namespace engine {

/// The solver's shape for an outline under a mapping; null when too little of it is left.
std::unique_ptr<b2Shape> MakeSolverShape(const Outline& outline, const Affine& mapping);

}  // namespace engine
