/*
 * Folds a paragraph in and out together with the state of its button.
 */
#include "parents/layout/DropDownBehaviour.h"

#include "engine/content/Schema.h"

namespace KelvoraUtils::KXToolkitUtilities::ForParents {

void DropDownBehaviour::Describe(Schema<DropDownBehaviour>& schema) {
  schema.Field("_button", &DropDownBehaviour::_button);
  schema.Field("_paragraph", &DropDownBehaviour::_paragraph);
  schema.Field("_isOpenOnAwake", &DropDownBehaviour::_isOpenOnAwake);
  schema.Action("ShowHide", &DropDownBehaviour::ShowHide);
}

void DropDownBehaviour::WhenAwake() {
  // The paragraph is expected to start active, since closing it here is a plain toggle.
  if (!_isOpenOnAwake) {
    ShowHide();
  }
}

// Both are flipped, not set, so they must start in step.
void DropDownBehaviour::ShowHide() const {
  _button->ChangeState();
  _paragraph->SetActive(!_paragraph->IsActiveSelf());
}

}  // namespace KelvoraUtils::KXToolkitUtilities::ForParents
