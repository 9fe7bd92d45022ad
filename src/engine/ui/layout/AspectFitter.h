#pragma once

#include "engine/ui/layout/RectTransform.h"

namespace engine {

enum class AspectMode : std::uint8_t {
  Cover,      ///< The smallest size that covers the parent, as for a backdrop.
  Contain,    ///< The largest that fits within the parent.
  FromWidth,  ///< The height follows the width.
  FromHeight,
};

/// Keeps its object's rectangle in one shape.
class AspectFitter : public Component, public IResizeListener {
 public:
  static void Describe(Schema<AspectFitter>& schema);

  void WhenResized() override;

 protected:
  void WhenEnabled() override { WhenResized(); }

 private:
  AspectMode _mode = AspectMode::Cover;
  /// Width over height; 0 for that of the object's picture.
  float _ratio = 0;
};

}  // namespace engine
