#pragma once

#include "engine/Scripting.h"
#include "services/progress/PackType.h"

namespace engine {
class Graphic;
}

/// A level's button in the gallery. It wears a check mark once the level is won.
class Level : public Component {
 public:
  static constexpr float EndScale = 0.95F;
  static constexpr float ScaleDuration = 0.1F;

  static void Describe(Schema<Level>& schema);

  /// Makes it the current level, and leads on to the garage.
  void Choose();

 protected:
  void WhenStarted() override;

 private:
  Ref<Graphic> _checkMark;

  /// Its place in its world, from 0.
  int _id = 0;
  PackType _packType = PackType::Forest;
};
