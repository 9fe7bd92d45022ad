#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"

namespace engine {

/// A look shared by all that is drawn with it: changing it changes them all.
class Material : public DataAsset {
 public:
  static void Describe(Schema<Material>& schema);

  /// Multiplies whatever is drawn.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// How much of the picture's colour is drained, in 0 to 1.
  float Grey() const { return _grey; }
  void SetGrey(float grey) { _grey = grey; }

 private:
  Color _color;
  float _grey = 0;
};

}  // namespace engine
