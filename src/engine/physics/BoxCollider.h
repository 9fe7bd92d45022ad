#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

/// A rectangle. One that is given no size takes the bounds of what its object shows at that time.
class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec2 Size() const { return _size.value_or(Vec2(1)); }
  void SetSize(Vec2 size);
  Vec2 Offset() const { return _offset; }

  Outline LocalOutline() const override;

 protected:
  void WhenCreated() override;

 private:
  std::optional<Vec2> _size;
  Vec2 _offset;
};

}  // namespace engine
