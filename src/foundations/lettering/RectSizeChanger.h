#pragma once

#include "engine/Scripting.h"

namespace engine {
class RectTransform;
}  // namespace engine

/// Keeps a label's background as wide as the label, in every language.
class RectSizeChanger : public Component {
 public:
  static void Describe(Schema<RectSizeChanger>& schema);

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  /// Now and in the next two layouts, since the label may take that long to settle.
  Routine Follow();
  void ApplySize() const;

  Ref<RectTransform> _target;
  float _offsetX = 0;
  float _minSizeX = 0;
};
