#pragma once

#include "engine/Scripting.h"
#include "services/progress/PackType.h"

/// Hides the gallery's placeholder for a world, once that world is part of the game.
class PlugController : public Component {
 public:
  static void Describe(Schema<PlugController>& schema);

 protected:
  void WhenAwake() override;

 private:
  Ref<GameObject> _plug;
  PackType _nextPack = PackType::Forest;
};
