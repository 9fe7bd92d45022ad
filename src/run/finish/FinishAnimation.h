#pragma once

#include "engine/Scripting.h"

namespace engine {
class SkeletonAnimation;
}

namespace Kelvora::Trekko::GameplayScene {

/// A bystander at the finish, whom the content tells when to idle and when to cheer.
class FinishAnimation : public Component {
 public:
  static void Describe(Schema<FinishAnimation>& schema);

  void StartIdle() const { Loop(_idleName); }
  Routine StartAction();

 private:
  /// An empty name leaves the skeleton as it is.
  void Loop(const std::string& name) const;

  Ref<SkeletonAnimation> _skeletonAnimation;
  std::string _idleName;
  std::string _actionName;
  std::string _afterActionName;
  /// Seconds.
  float _actionDelay = 0;
};

}  // namespace Kelvora::Trekko::GameplayScene
