#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {
class Texture;
}

namespace platform {

/// The graphics driver's copies of the textures. They go with the context at the latest.
class GlTextures {
 public:
  GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  /// Uploads it first if need be. No texture is plain white, and one that is broken is invisible.
  void Bind(const engine::Ref<engine::Texture>& texture);
  /// Frees the copies of textures that are gone, and of baked ones that have long been out of
  /// sight.
  void DropUnused();

 private:
  struct Copy {
    engine::WeakOwner original;
    unsigned name = 0;
    double lastUse = 0;
  };

  /// By the original's lifetime record, which the copy keeps from being reused.
  std::unordered_map<const void*, Copy> _copies;
  unsigned _white = 0;
};

}  // namespace platform
