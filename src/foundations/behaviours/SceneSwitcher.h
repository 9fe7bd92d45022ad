#pragma once

#include <string>

#include "engine/Scripting.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// A button's target that changes the scene behind the fade curtain.
class SceneSwitcher : public Component {
 public:
  static void Describe(Schema<SceneSwitcher>& schema);

  static void GoToScene(const std::string& sceneName);
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
