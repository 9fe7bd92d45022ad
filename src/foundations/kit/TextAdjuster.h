#pragma once

#include "engine/Scripting.h"
#include "engine/ui/layout/Alignment.h"
#include "foundations/kit/Adjuster.h"

namespace engine {
class Text;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// Aligns a text differently on an upright phone.
class TextAdjuster : public Adjuster {
 public:
  static void Describe(Schema<TextAdjuster>& schema);

 protected:
  void UpdateLayout() override;

 private:
  Ref<Text> _textField;
  Align _baseAlignment = Align::TopLeft;
  Align _alignment = Align::TopLeft;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
