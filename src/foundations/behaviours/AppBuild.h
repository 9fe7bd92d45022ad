#pragma once

#include "engine/Scripting.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Shows the version and the build number in the text of its object.
class AppBuild : public Component {
 protected:
  void WhenStarted() override;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
