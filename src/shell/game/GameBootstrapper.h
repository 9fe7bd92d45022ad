#pragma once

#include <optional>

#include "services/content/ContentProvider.h"
#include "shell/game/Game.h"

namespace Kelvora::Structure {

/// Boots the game when it wakes, and then hosts it across all scenes.
class GameBootstrapper : public Component, public IComponentProvider {
 public:
  /// Before the other components of its scene, which may ask for services as they wake.
  static constexpr int kExecutionOrder = -100;
  static_assert(ABTestRequester::kExecutionOrder < kExecutionOrder);

  static void Describe(Schema<GameBootstrapper>& schema);

  Game& GetGame() { return _game.value(); }
  void StopRoutine(const Routine& routine) const { routine.Stop(); }

 protected:
  int ExecutionOrder() const override { return kExecutionOrder; }
  void WhenAwake() override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  Ref<ContentProvider> _contentProvider;
  Ref<WorldSounds> _worldSounds;
  AbTestComponents _abTest;
  std::optional<Game> _game;
};

}  // namespace Kelvora::Structure

using Kelvora::Structure::GameBootstrapper;
