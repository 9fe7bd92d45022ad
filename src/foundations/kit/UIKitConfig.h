#pragma once

#include "engine/Scripting.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// Marks the layouts that belong to the kit. It has no settings.
class UIKitConfig : public DataAsset {};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
