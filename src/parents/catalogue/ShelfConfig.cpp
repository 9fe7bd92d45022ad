/*
 * Binds the catalogue's address and app limit to the schema; `MaxAppsCount` reads a stored 0 or
 * less as 1.
 */
#include "parents/catalogue/ShelfConfig.h"

#include "engine/content/Schema.h"

namespace Kelvora::MoreApps {

void ShelfConfig::Describe(Schema<ShelfConfig>& schema) {
  schema.Field("_shelfURL", &ShelfConfig::_shelfURL);
  schema.Field("_enableAppsLimit", &ShelfConfig::_enableAppsLimit);
  schema.Field("_maxAppsCount", &ShelfConfig::_maxAppsCount);
}

}  // namespace Kelvora::MoreApps
