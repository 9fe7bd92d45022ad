#pragma once

#include "engine/Scripting.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

/// The scene's particle effect for something that appears.
class Appearance : public Component {
 public:
  static void Describe(Schema<Appearance>& schema);

  static inline AppLocal<Ref<Appearance>> Instance;

  void SetAppearance() const;

 protected:
  void WhenAwake() override { Instance = this; }

 private:
  Ref<ParticleSystem> _particle;
};
