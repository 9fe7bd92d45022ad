#include "foundations/screen/SafeAreaHelper.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"
#include "engine/ui/layout/RectTransform.h"

namespace Kelvora::Helpers {

void SafeAreaHelper::Describe(Schema<SafeAreaHelper>& schema) {
  schema.Field("_minMarginX", &SafeAreaHelper::_minMarginX);
  schema.Action("Refresh", &SafeAreaHelper::Refresh);
}

void SafeAreaHelper::EachLateFrame() {
  if (!_isInitialized) {
    _safeArea = Screen::SafeArea();
    _screenSize = Screen::Size();
    _isInitialized = true;
  }
  Refresh();
}

void SafeAreaHelper::Refresh() {
  if (_screenSize->x <= 0 || _screenSize->y <= 0) {
    return;
  }
  const float margin = std::max(_safeArea->min.x, _screenSize->x - _safeArea->max.x);
  const float inset = std::max(margin - _minMarginX, 0.0F) / _screenSize->x;
  RectTransform::Of(Owner()).SetAnchors({inset, 0}, {1 - inset, 1});
}

}  // namespace Kelvora::Helpers
