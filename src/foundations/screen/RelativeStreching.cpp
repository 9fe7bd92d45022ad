#include "foundations/screen/RelativeStreching.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/RectTransform.h"

namespace CoreUtils {

void RelativeStreching::Describe(Schema<RelativeStreching>& schema) {
  schema.Field("width", &RelativeStreching::width);
  schema.Field("height", &RelativeStreching::height);
}

void RelativeStreching::WhenStarted() {
  _initSize = RectTransform::Of(Owner()).Size();
}

void RelativeStreching::EachFrame() {
  if (_initSize.x == 0 || _initSize.y == 0) {
    return;
  }
  if (width != 0) {
    RectTransform::Of(Owner()).SetSize(_initSize * (width / _initSize.x));
  } else if (height != 0) {
    RectTransform::Of(Owner()).SetSize(_initSize * (height / _initSize.y));
  }
}

}  // namespace CoreUtils
