#pragma once

#include "engine/Scripting.h"
#include "engine/ui/widgets/Image.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// An image whose height follows its width, in the shape of its sprite.
class InlineImage : public Image {
 protected:
  void EachFrame() override;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
