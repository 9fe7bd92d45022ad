#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonGraphic;
class SoundEvent;
}  // namespace engine

class CardContent;

/// The box that holds the pieces won at a level's end, until the child taps it.
class Gift : public Component {
 public:
  static void Describe(Schema<Gift>& schema);

  void OpenGift();

 protected:
  void WhenStarted() override;

 private:
  Task<> Pack(CancellationToken token);
  void Appear();
  void ShowContent();
  void ShowButtons() const;
  void SetTappable(bool tappable) const;

  Ref<Template> _cardContent;
  /// The ways on from the panel.
  std::vector<Ref<GameObject>> _buttons;
  /// Where the pieces fly.
  Ref<GameObject> _buttonAtlas;
  Ref<SkeletonGraphic> _skeletonGraphic;
  Ref<SoundEvent> _boxAppearSound;
  Ref<SoundEvent> _boxShakeSound;
  Ref<SoundEvent> _boxOpenSound;

  std::vector<Ref<CardContent>> _cards;
  Sequence _seq;
};
