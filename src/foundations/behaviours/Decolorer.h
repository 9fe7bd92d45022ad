#pragma once

#include "engine/Scripting.h"

namespace engine {
class Material;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Greys out the image or the sprite of its object, by swapping the material.
class Decolorer : public Component {
 public:
  static void Describe(Schema<Decolorer>& schema);

  void Decolor(bool hasDuration = false);
  void Color() { Apply(_defaultMaterial); }

 protected:
  void WhenAwake() override;

 private:
  void Apply(const Ref<Material>& material);

  Ref<Material> _decolorMaterial;
  Ref<Material> _decolorWithDurationMaterial;
  Ref<Material> _defaultMaterial;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
