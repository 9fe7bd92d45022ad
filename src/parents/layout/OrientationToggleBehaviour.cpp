/*
 * Presses one of two buttons from the stored orientation at start, then swaps the pair on a press
 * and raises an event.
 */
#include "parents/layout/OrientationToggleBehaviour.h"

#include "engine/content/Schema.h"
#include "foundations/preferences/AppPrefs.h"

namespace KelvoraUtils::KXToolkitUtilities::ForParents {

void OrientationToggleBehaviour::Describe(Schema<OrientationToggleBehaviour>& schema) {
  schema.Field("_buttonVertical", &OrientationToggleBehaviour::_buttonVertical);
  schema.Field("_buttonHorizontal", &OrientationToggleBehaviour::_buttonHorizontal);
  schema.Field("_orientationEvent", &OrientationToggleBehaviour::_orientationEvent);
  schema.Action("Toggle", &OrientationToggleBehaviour::Toggle);
}

void OrientationToggleBehaviour::WhenStarted() {
  // Any stored value but "horizontal" selects the vertical button; with nothing stored, the
  // default selects the horizontal one.
  const std::string saved =
      AppPrefs::GetString(AppSection::Core, AppStorageKey::Orientation, "horizontal");
  (saved == "horizontal" ? _buttonHorizontal : _buttonVertical)->ChangeState();
}

void OrientationToggleBehaviour::Toggle(const Ref<StateButton>& button) const {
  if (button->IsPressedState()) {
    return;
  }
  // Both flip, so one must be pressed and the other not; the event follows once both have changed.
  _buttonVertical->ChangeState();
  _buttonHorizontal->ChangeState();
  _orientationEvent->Invoke();
}

}  // namespace KelvoraUtils::KXToolkitUtilities::ForParents
