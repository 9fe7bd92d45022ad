/*
 * Binds a page's name, menu icon and content template to the schema keys under which a page asset
 * describes them.
 */
#include "parents/area/PageData.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

void PageData::Describe(Schema<PageData>& schema) {
  schema.Field("Name", &PageData::Name);
  schema.Field("MenuIcon", &PageData::MenuIcon);
  schema.Field("Content", &PageData::Content);
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
