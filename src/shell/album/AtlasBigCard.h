#pragma once

#include <array>

#include "engine/Scripting.h"
#include "shell/album/Album.h"
#include "shell/album/SpriteStage.h"

/// One card of the album at full size.
class AtlasBigCard : public Component {
 public:
  static void Describe(Schema<AtlasBigCard>& schema);

  /// Shows its first so many pieces at once.
  void Open(int pieces) const;
  /// Fades that piece in.
  void OpenAnim(int piece) const;
  /// Where that piece belongs, in the world; its shadow marks the place until it comes.
  Vec3 PlaceOf(int piece) const;

 protected:
  void WhenEnabled() override { _spriteStage.front().Enable(); }

 private:
  /// The base picture, and then the pieces.
  std::array<SpriteStage, 1 + Album::kPiecesPerCard> _spriteStage;
};
