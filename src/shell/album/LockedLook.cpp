/*
 * Sets one material on the images of the whole tree, and null on disabling. The tree is searched
 * at each call.
 */
#include "shell/album/LockedLook.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"

void LockedLook::Describe(Schema<LockedLook>& schema) {
  schema.Field("_material", &LockedLook::_material);
}

void LockedLook::Apply(const Ref<Material>& material) const {
  for (const Ref<Image>& image : Owner().FindAllInChildren<Image>(Search::All)) {
    image->SetMaterial(material);
  }
}
