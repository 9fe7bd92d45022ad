#pragma once

#include "engine/Scripting.h"

/// The way into the album from another scene.
class AtlasLoader : public Component {
 public:
  static void Describe(Schema<AtlasLoader>& schema);

  /// With `anim` the way back leads to the level gallery, and without it to the main menu.
  void Load(bool anim) const;
};
