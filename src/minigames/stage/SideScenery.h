#pragma once

#include "engine/Scripting.h"

namespace engine {
class Renderer;
}

/// A piece of a game's backdrop that stands against one side of the screen, however wide that is,
/// so that it is never cut by the edge. Where the screen is too narrow to show it beside the game,
/// it is not drawn.
class SideScenery : public Component {
 public:
  static void Describe(Schema<SideScenery>& schema);

 protected:
  void WhenAwake() override;
  void EachLateFrame() override;

 private:
  bool _right = false;
  /// Half the width of the game, in which the middle of the scenery may not stand.
  float _clearOf = 7.2F;
  Ref<Renderer> _renderer;
};
