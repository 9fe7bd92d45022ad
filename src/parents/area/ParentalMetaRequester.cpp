/*
 * Picks the settings from the resources, or else the default ones, and starts a single request for
 * the metadata as soon as the component wakes.
 */
#include "parents/area/ParentalMetaRequester.h"

#include "engine/content/Schema.h"
#include "foundations/target/Context.h"

namespace KelvoraUtils::KXToolkitUtilities::ForParents {

void ParentalMetaRequester::Describe(Schema<ParentalMetaRequester>& schema) {
  schema.Field("_defaultSettings", &ParentalMetaRequester::_defaultSettings);
}

void ParentalMetaRequester::WhenAwake() {
  using KXToolkitAppIntegration::ForParents::ForParentsSettings;
  const auto settings = ForParentsSettings::FromResources(_defaultSettings);
  _contentRequester = Owner().Find<WebContentRequester>();
  // No slash is put after the base address, so `_forParentsUrl` has to end with one.
  _contentRequester->GetRequest(settings->ForParentsUrl() + Context::PlatformString() + "/" +
                                settings->FileName);
}

}  // namespace KelvoraUtils::KXToolkitUtilities::ForParents
