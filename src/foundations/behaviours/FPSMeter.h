#pragma once

#include "engine/Scripting.h"

namespace engine {
class Text;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Shows the smoothed frame rate in the text of its object.
class FPSMeter : public Component {
 public:
  static void Describe(Schema<FPSMeter>& schema);

  /// Reloads the scene on a double tap.
  void Restart();

 protected:
  void WhenAwake() override;
  void EachFrame() override;

 private:
  Ref<Text> _fps;
  float _deltaTime = 0;
  double _lastTapTime = -kInfinity;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
