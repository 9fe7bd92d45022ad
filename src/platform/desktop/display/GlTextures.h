#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
#include "platform/desktop/display/TextureDetail.h"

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

  /// Uploads what the frame needs. Frees the copies of textures that are gone or have been out of
  /// sight for a while.
  void PrepareFor(const engine::DrawList& frame);
  /// One of that frame's textures. None is plain white, and one that is broken is invisible.
  void Bind(const engine::Ref<engine::Texture>& texture) const;
  /// Whether that frame's texture is broken, and so invisible.
  bool IsClear(const engine::Ref<engine::Texture>& texture) const;

 private:
  struct Copy {
    engine::WeakOwner original;
    unsigned name = 0;
    TextureDetail detail;
    TextureDetail neededSinceReview;
    double nextReview = 0;
    double lastUse = 0;
    bool isClear = false;

    /// Grows at once, and shrinks only after a while.
    void Refresh(engine::Texture& texture, TextureDetail need);
  };

  void DropUnused();

  /// By the original's lifetime record, which the copy keeps from being reused.
  std::unordered_map<const void*, Copy> _copies;
  unsigned _white = 0;
};

}  // namespace platform
