#pragma once

#include "engine/Scripting.h"

namespace CoreUtils {

/// A button that wipes the bundles and the persistent files. The saved progress is kept elsewhere.
class ClearCache : public Component {
 public:
  static void Describe(Schema<ClearCache>& schema);

  /// A link among the files is removed, and not followed.
  static void OnButtonClicked();
};

}  // namespace CoreUtils
