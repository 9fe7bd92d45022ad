#pragma once

#include "engine/Scripting.h"

namespace engine {
class RectTransform;
}

/// Scrolls a tall backdrop from its top to its bottom while the gallery scrolls through its rows.
class AtlasBackground : public Component {
 public:
  static void Describe(Schema<AtlasBackground>& schema);

 protected:
  void WhenStarted() override;
  void EachLateFrame() override;

 private:
  Ref<RectTransform> _scrollView;
  Ref<RectTransform> _content;

  Ref<RectTransform> _rect;
  Vec2 _startPosition;
};
