#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class ParticleSystem;
}

namespace Kelvora::Trekko::Gameplay::Transport {

/// The spray of whatever passes for water in the current world.
class SplashParticles : public Component {
 public:
  static void Describe(Schema<SplashParticles>& schema);

  void PlaySplash() const;
  void StopSplash() const;

 private:
  /// Empty for a world that has none.
  Ref<ParticleSystem> OfThisWorld() const;

  /// By `PackType`.
  std::vector<Ref<ParticleSystem>> _particles;
};

}  // namespace Kelvora::Trekko::Gameplay::Transport

using Kelvora::Trekko::Gameplay::Transport::SplashParticles;
