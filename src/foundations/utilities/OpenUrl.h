#pragma once

#include <string>

#include "engine/Scripting.h"

namespace CoreUtils {

/// A button's target that opens a link.
class OpenUrl : public Component {
 public:
  static void Describe(Schema<OpenUrl>& schema);

  static void OnUrlButtonPressed(const std::string& url);
};

}  // namespace CoreUtils
