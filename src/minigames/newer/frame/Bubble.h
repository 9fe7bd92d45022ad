#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"
#include "minigames/newer/frame/ItemSprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Gameplay::Mission {

/// The speech bubble that shows the wanted item.
class Bubble : public Component {
 public:
  static void Describe(Schema<Bubble>& schema);

  void Show(const ItemSprite& item);
  void Hide();

 protected:
  void WhenStarted() override;

 private:
  void SetInvisible();
  /// Replaces the running fade.
  void FadeTo(Color color, float seconds);

  Ref<SpriteRenderer> _content;
  Ref<SpriteRenderer> _spriteRenderer;
  Color _invisible{1, 1, 1, 0};
  float _timeShow = 1;
  float _timeHide = 1;
  Sequence _fade;
};

}  // namespace Gameplay::Mission
