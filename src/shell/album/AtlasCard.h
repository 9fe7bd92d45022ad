#pragma once

#include <array>
#include <vector>

#include "engine/Scripting.h"
#include "shell/album/Album.h"
#include "shell/album/SpriteStage.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

/// One tile of the album's gallery. It is locked until the card before it is complete.
class AtlasCard : public Component {
 public:
  static void Describe(Schema<AtlasCard>& schema);

 protected:
  void WhenEnabled() override;

 private:
  void PickPictures() const;
  void Unlock() const;
  void ShowProgress(int pieces) const;

  Ref<Image> _backObject;
  Ref<Image> _clothespinObject;
  std::vector<Ref<Sprite>> _backs;
  std::vector<Ref<Sprite>> _clothespins;
  int _cardId = 1;
  /// The base picture, and then the pieces.
  std::array<SpriteStage, 1 + Album::kPiecesPerCard> _spriteStage;
  Ref<Image> _value;
  Ref<Text> _progress;
  Ref<GameObject> _lock;
  Ref<GameObject> _progressBar;
  Ref<Image> _complete;
  /// Gives the tile its locked look for as long as it is enabled.
  Ref<Component> _nuarContent;
};
