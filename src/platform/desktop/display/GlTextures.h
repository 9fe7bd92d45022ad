#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {
class DrawList;
class Texture;
}  // namespace engine

namespace platform {

/// The graphics driver's copies of the textures, each no larger than the screen can show. They go
/// with the context at the latest.
class GlTextures {
 public:
  GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  /// Uploads what the frame needs. Frees the copies of textures that are gone, and of baked ones
  /// that have long been out of sight.
  void PrepareFor(const engine::DrawList& frame);
  /// One of that frame's textures. None is plain white, and one that is broken is invisible.
  void Bind(const engine::Ref<engine::Texture>& texture) const;

 private:
  struct Copy {
    engine::WeakOwner original;
    unsigned name = 0;
    int halvings = 0;
    double lastUse = 0;
    double lastUseInFull = 0;  ///< When all of its detail was last needed.
    bool isOutdated = false;   ///< Of the wrong size, and shown until the new pixels arrive.

    void Refresh(engine::Texture& texture, int allowedHalvings);
  };

  void DropUnused();

  /// By the original's lifetime record, which the copy keeps from being reused.
  std::unordered_map<const void*, Copy> _copies;
  unsigned _white = 0;
};

}  // namespace platform
