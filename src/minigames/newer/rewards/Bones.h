#pragma once

#include "engine/Scripting.h"

namespace engine {
class Skeleton;
}

namespace Gameplay::Mission {

/// Some slots of a skeleton, to be hidden or shown together.
class Bones : public DataAsset {
 public:
  static void Describe(Schema<Bones>& schema);

  void ActionWithBones(Skeleton& skeleton, bool disable) const;

 private:
  std::vector<std::string> _names;
};

/// Keeps a mini-game's lists of slots at its content's disposal.
class BonesController : public Component {
 public:
  static inline AppLocal<Ref<BonesController>> Instance;

  static void Describe(Schema<BonesController>& schema);

  Ref<Bones> DisableBonesStart;
  Ref<Bones> EnableBonesStart;
  std::vector<Ref<Bones>> DisableBones = std::vector<Ref<Bones>>(3);
  std::vector<Ref<Bones>> EnableBones = std::vector<Ref<Bones>>(3);

 protected:
  void WhenAwake() override { Instance = this; }
};

}  // namespace Gameplay::Mission
