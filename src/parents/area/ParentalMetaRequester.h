#pragma once

#include "foundations/web/WebContentRequester.h"
#include "parents/area/ForParentsSettings.h"

namespace KelvoraUtils::KXToolkitUtilities::ForParents {

/// Asks for the parents' metadata when it wakes, through the `WebContentRequester` on its object.
class ParentalMetaRequester : public Component {
 public:
  static void Describe(Schema<ParentalMetaRequester>& schema);

 protected:
  void WhenAwake() override;

 private:
  Ref<KXToolkitAppIntegration::ForParents::ForParentsSettings> _defaultSettings;
  Ref<WebContentRequester> _contentRequester;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::ForParents
