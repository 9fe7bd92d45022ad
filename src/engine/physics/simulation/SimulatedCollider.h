#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/Collider.h"

class b2Fixture;
class b2Shape;

namespace engine {

class SimulatedBody;

/// Keeps the solver's shape true to a collider. A solid one is a fixture of its body; a trigger
/// stays out of the solver, which would not report it to a body that is not dynamic.
class SimulatedCollider {
 public:
  static Collider& Of(b2Fixture& fixture);

  explicit SimulatedCollider(Collider& source);
  SimulatedCollider(const SimulatedCollider&) = delete;
  SimulatedCollider& operator=(const SimulatedCollider&) = delete;
  ~SimulatedCollider();

  Collider& Source() const { return *_source; }
  const std::shared_ptr<SimulatedBody>& Body() const { return _body; }

  /// Whether the collider or its object's place has changed since `Fit`.
  bool IsStale() const;

  /// Puts the shape on that body, rebuilding it only when it has to.
  void Fit(const std::shared_ptr<SimulatedBody>& body);

  /// Takes note of where the body is now, for `Overlaps`.
  void Measure();
  bool IsNear(const SimulatedCollider& other) const { return _bounds.Overlaps(other._bounds); }
  bool Overlaps(const SimulatedCollider& other) const;

 private:
  void Build();
  void Unbuild();
  Rect PieceBounds(int piece) const;

  Ref<Collider> _source;
  std::shared_ptr<SimulatedBody> _body;
  std::unique_ptr<b2Shape> _shape;
  b2Fixture* _fixture = nullptr;
  Affine _mapping;
  Rect _bounds;
  std::uint32_t _sourceRevision = 0;
  std::optional<std::uint32_t> _placeRevision;
};

}  // namespace engine
