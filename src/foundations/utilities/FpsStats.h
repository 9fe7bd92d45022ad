#pragma once

#include "engine/Scripting.h"

namespace engine {
class Text;
}

namespace CoreUtils {

/// Shows the smoothed frame rate, in every scene of a test build.
class FpsStats : public Component {
 public:
  static void Describe(Schema<FpsStats>& schema);

  Ref<Text> fpsText;
  /// Seconds.
  float deltaTime = 0;

 protected:
  void WhenStarted() override;
  void EachFrame() override;
};

}  // namespace CoreUtils
