#pragma once

#include "engine/Scripting.h"

namespace engine {
class Material;
}

/// Draws the images of its object's tree with another material, for as long as it is enabled.
class LockedLook : public Component {
 public:
  static void Describe(Schema<LockedLook>& schema);

 protected:
  void WhenEnabled() override { Apply(_material); }
  void WhenDisabled() override { Apply(nullptr); }

 private:
  void Apply(const Ref<Material>& material) const;

  Ref<Material> _material;
};
