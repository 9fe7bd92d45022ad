#pragma once

#include "engine/Scripting.h"

namespace CoreUtils {

/// Gives its rectangle a width or a height, and keeps the shape that it started with.
class RelativeStreching : public Component {
 public:
  static void Describe(Schema<RelativeStreching>& schema);

  /// 0 is not set. The width wins when both are.
  float width = 0;
  float height = 0;

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  float initWidth = 0;
  float initHeight = 0;
};

}  // namespace CoreUtils
