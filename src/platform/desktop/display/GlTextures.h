#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/graphics/DrawList.h"
#include "platform/desktop/display/TextureDetail.h"

namespace engine {
class Texture;
}  // namespace engine

namespace platform {

/// The graphics driver's copies of the textures, each no larger than the screen can show. They go
/// with the context at the latest. A copy of another size is made on a worker, and the one before
/// is drawn until it is ready.
class GlTextures {
 public:
  GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  /// Whether a frame may show a copy of the size before while one of its own size is being made.
  enum class Resizes { InBackground, AtOnce };

  /// Uploads what the frame needs. Frees the copies of textures that are gone or have been out of
  /// sight for a while.
  void PrepareFor(const engine::DrawList& frame, Resizes resizes = Resizes::InBackground);
  /// The texture of one of that frame's batches. None is plain white, and one that is broken is
  /// invisible. The batch reads the smaller levels of a copy only where it shows it small enough.
  void BindFor(const engine::DrawList::Batch& batch);
  /// Whether that frame's texture is broken, and so invisible.
  bool IsClear(const engine::Ref<engine::Texture>& texture) const;

 private:
  struct Resizing;

  struct Copy {
    engine::WeakOwner original;
    unsigned name = 0;
    TextureDetail detail;
    /// What it is becoming, while `resizing`.
    TextureDetail target;
    TextureDetail neededSinceReview;
    double nextReview = 0;
    double lastUse = 0;
    bool isClear = false;
    bool hasLevels = false;
    /// Whether the driver is told to read its smaller levels.
    bool readsLevels = false;
    std::shared_ptr<Resizing> resizing;

    /// Grows as soon as it can, and shrinks only after a while.
    void Refresh(engine::Texture& texture, TextureDetail need, Resizes resizes, int& resizedLeft);
    void Replace(engine::Texture& texture, TextureDetail wanted);
    /// A copy that was just uploaded, which reads its smaller levels where it has them.
    void Hold(unsigned uploaded, bool uploadedHasLevels);
    /// Puts the resized copy in place once it is ready, if the frame has room for it.
    void TakeResized(Resizes resizes, int& resizedLeft);
  };

  void DropUnused();

  /// By the original's lifetime record, which the copy keeps from being reused.
  std::unordered_map<const void*, Copy> _copies;
  unsigned _white = 0;
};

}  // namespace platform
