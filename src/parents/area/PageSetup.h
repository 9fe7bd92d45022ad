#pragma once

#include "parents/area/ForParentsSettings.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// The root of a page.
class PageSetup : public Component {
 public:
  /// Once, after the page has woken.
  virtual void SetUpPage(const Ref<ForParentsSettings>& settings) { _settings = settings; }

 protected:
  Ref<ForParentsSettings> _settings;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
