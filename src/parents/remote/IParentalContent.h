#pragma once

#include "parents/remote/ForParentsData.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// What a page shows: built-in words and pictures, until the data document replaces them.
class IParentalContent : public DataAsset {
 public:
  virtual void SetPageContent(const ForParentsData& data) = 0;

  Signal<> OnUpdate;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
