#include "foundations/screen/RelativeStreching.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/RectTransform.h"

namespace CoreUtils {

void RelativeStreching::Describe(Schema<RelativeStreching>& schema) {
  schema.Field("width", &RelativeStreching::width);
  schema.Field("height", &RelativeStreching::height);
}

void RelativeStreching::WhenStarted() {
  const RectTransform& rect = RectTransform::Of(Owner());
  initWidth = rect.Width();
  initHeight = rect.Height();
}

void RelativeStreching::EachFrame() {
  if (initWidth == 0 || initHeight == 0) {
    return;
  }
  if (width != 0) {
    RectTransform::Of(Owner()).SetSize({width, width * initHeight / initWidth});
  } else if (height != 0) {
    RectTransform::Of(Owner()).SetSize({height * initWidth / initHeight, height});
  }
}

}  // namespace CoreUtils
