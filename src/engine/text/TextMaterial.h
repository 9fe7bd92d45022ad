#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vectors.h"

namespace engine {

/// The weight, outline and shadow of a text's letters. Lengths are ems, so they follow its size.
class TextMaterial : public DataAsset {
 public:
  static void Describe(Schema<TextMaterial>& schema);

  /// One that can be changed without touching other texts.
  Ref<TextMaterial> Copy() const;

  /// Added to every side of the strokes.
  float plumpness = 0;
  float outlineWidth = 0;
  Color outlineColor = Color::White();
  /// With y upwards. The shadow has the shape of the outline.
  Vec2 shadowOffset{};
  Color shadowColor = Color::Clear();
};

}  // namespace engine
