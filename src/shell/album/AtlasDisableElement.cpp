/*
 * Switches the listed objects off whenever this component is enabled; disabling it does not bring
 * them back.
 */
#include "shell/album/AtlasDisableElement.h"

#include "engine/content/Schema.h"

void AtlasDisableElement::Describe(Schema<AtlasDisableElement>& schema) {
  schema.Field("_elements", &AtlasDisableElement::_elements);
}

void AtlasDisableElement::WhenEnabled() {
  for (const Ref<GameObject>& element : _elements) {
    element->SetActive(false);
  }
}
