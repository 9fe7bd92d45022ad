#pragma once

#include "engine/Scripting.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Marks an object that only developers see, by switching it off.
class DebugBehavior : public Component {
 protected:
  void WhenAwake() override { Owner().SetActive(false); }
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
