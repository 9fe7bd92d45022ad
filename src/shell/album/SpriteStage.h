#pragma once

#include <vector>

#include "engine/Scripting.h"

/// The objects that make up one piece of a card, or its base picture.
struct SpriteStage {
  static void Describe(Schema<SpriteStage>& schema);

  void Enable() const;

  /// Waits for the flying piece, and then fades them in. It stops with `card`.
  void EnableAnim(const Component& card) const;

  std::vector<Ref<GameObject>> Sprites;

 private:
  void FadeIn() const;
};
