#pragma once

#include <utility>
#include <vector>

#include "engine/Scripting.h"

namespace engine {
class RectTransform;
}

namespace Kelvora::RectSaver {

/// All that places a rectangle; its offsets follow from these.
struct RectProperty {
  Vec2 pivot;
  Vec2 anchoredPosition;
  Vec2 anchorMax;
  Vec2 anchorMin;
  Vec2 sizeDelta;
};

/// Puts rectangles back where they were before the screen turned.
class RectsPositionSaver : public Object {
 public:
  void Save(RectTransform& rect);
  /// Waits two frames for the screen to settle, unless nothing is saved.
  Task<> RevertRects();

 private:
  std::vector<std::pair<Ref<RectTransform>, RectProperty>> _canvasProperties;
};

}  // namespace Kelvora::RectSaver
