#pragma once

#include "parents/seasonal/ThematicEventSettings.h"

namespace Kelvora::core_utils::ThematicPopUp {

/// At launch, forgets the choice made for an earlier event, and turns the theme off once its event
/// is over.
class ThemeChecker : public Component {
 public:
  static void Describe(Schema<ThemeChecker>& schema);

 protected:
  void WhenStarted() override;

 private:
  /// Empty between events.
  Ref<ThematicEventSettings> _settings;
};

}  // namespace Kelvora::core_utils::ThematicPopUp
