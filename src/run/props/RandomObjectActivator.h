#pragma once

#include "engine/Scripting.h"

namespace Kelvora::Trekko::GameplayScene {

/// Shows one of several objects, so that a chunk looks different each time.
class RandomObjectActivator : public Component {
 public:
  static void Describe(Schema<RandomObjectActivator>& schema);

 protected:
  void WhenStarted() override;

 private:
  std::vector<Ref<GameObject>> _objects;
};

}  // namespace Kelvora::Trekko::GameplayScene
