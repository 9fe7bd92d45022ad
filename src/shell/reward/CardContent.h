#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class SoundEvent;
class Sprite;
}  // namespace engine

/// One won piece: it leaps out of the gift box, shows itself, and flies into the album button.
class CardContent : public Component {
 public:
  static constexpr int GridColumns = 3;
  /// Seconds from one piece to the next.
  static constexpr float DelayStep = 0.5F;
  /// Seconds until the first piece leaves for the album.
  static constexpr float EndAnimationDelay = 4;

  static void Describe(Schema<CardContent>& schema);

  /// `id` counts the pieces of this gift, from 0.
  Task<> SetContentAsync(int id, CancellationToken token);

  /// For a gift of one or two pieces. `target` is in the world.
  void ShowContent(Vec3 target, int id);
  /// For a gift in rows of three. `isDown` makes room for the piece of the next row.
  void ShowContent3(Vec3 target, int id, bool isDown);

 protected:
  void WhenDestroyed() override;

 private:
  static constexpr float PosXOffset = 200;

  void Show(Vec3 target, int id, float x);

  Ref<Image> _content;
  Ref<SoundEvent> _prizeAppearSound;
  /// Half the distance between two pieces.
  float _posX = PosXOffset;

  Sequence _seq;
  Ref<Sprite> _loadedSprite;
};
