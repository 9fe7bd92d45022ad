#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"

namespace engine {
class Text;
}  // namespace engine

namespace Kelvora::Trekko::Menu {

/// Fades and tilts a card's title as the card leaves the middle of the screen.
class MovingWorld : public Component {
 public:
  static void Describe(Schema<MovingWorld>& schema);

  /// When it comes within sight of the middle, and when it leaves.
  Event<> OnCenter;
  Event<> OnInTheSide;

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  Ref<GameObject> _text;
  Ref<Text> _spriteRenderer;
  Color _color;
  Vec3 _rotate;
  bool _inTheCenter = false;
};

}  // namespace Kelvora::Trekko::Menu
