/*
 * Binds the settings of the parents' area to schema fields, picks which settings asset applies,
 * and swaps the device's screen orientation for the area's own. `ApplyOrientation` and
 * `ResetOrientation` work as a pair on the app-wide `OrientationSettings`: the first saves the
 * current values in `_originalOrientation`, and the second puts them back. Both leave the device
 * alone when the settings have no orientation of their own.
 */
#include "parents/area/ForParentsSettings.h"

#include "engine/content/Schema.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

void ForParentsSceneOrientation::Describe(Schema<ForParentsSceneOrientation>& schema) {
  schema.Field("OrientationLeft", &ForParentsSceneOrientation::OrientationLeft);
  schema.Field("OrientationRight", &ForParentsSceneOrientation::OrientationRight);
  schema.Field("OrientationTop", &ForParentsSceneOrientation::OrientationTop);
  schema.Field("OrientationBottom", &ForParentsSceneOrientation::OrientationBottom);
}

void ForParentsSettings::Describe(Schema<ForParentsSettings>& schema) {
  schema.Field("_forParentsUrl", &ForParentsSettings::_forParentsUrl);
  schema.Field("FileName", &ForParentsSettings::FileName);
  schema.Field("ActivePage", &ForParentsSettings::ActivePage);
  schema.Field("HiddenPages", &ForParentsSettings::HiddenPages);
  schema.Field("HasMusicSwitch", &ForParentsSettings::HasMusicSwitch);
  schema.Field("HasSFXSwitch", &ForParentsSettings::HasSFXSwitch);
  schema.Field("HasThematicModeToggle", &ForParentsSettings::HasThematicModeToggle);
  schema.Field("ThematicEventSettings", &ForParentsSettings::ThematicEventSettings);
  schema.Field("HasOrientationButtons", &ForParentsSettings::HasOrientationButtons);
  schema.Field("_hasOwnOrientation", &ForParentsSettings::_hasOwnOrientation);
  schema.Field("_forParentsSceneOrientation", &ForParentsSettings::_forParentsSceneOrientation);
}

Ref<ForParentsSettings> ForParentsSettings::FromResources(const Ref<ForParentsSettings>& fallback) {
  const auto settings = Assets::TryLoad<ForParentsSettings>("ForParentsSettings");
  return settings ? settings : fallback;
}

void ForParentsSettings::ApplyOrientation() {
  if (!_hasOwnOrientation) {
    return;
  }
  auto& device = App::Get<platform::OrientationSettings>();
  // The copy is taken before the assignment below replaces the device's values, since
  // `ResetOrientation` has no other source for them.
  _originalOrientation = device;
  // Auto-rotation lets the four flags decide: with only left and right set, the screen turns
  // between the two landscape positions and never to portrait.
  device = {.orientation = platform::ScreenOrientation::AutoRotation,
            .allowLandscapeLeft = _forParentsSceneOrientation.OrientationLeft,
            .allowLandscapeRight = _forParentsSceneOrientation.OrientationRight,
            .allowPortrait = _forParentsSceneOrientation.OrientationTop,
            .allowPortraitUpsideDown = _forParentsSceneOrientation.OrientationBottom};
}

void ForParentsSettings::ResetOrientation() {
  // Empty when no orientation was applied or it has been put back already, so a further reset
  // changes nothing.
  if (_originalOrientation) {
    App::Get<platform::OrientationSettings>() = *_originalOrientation;
    _originalOrientation.reset();
  }
}

bool ForParentsSettings::HasActiveThematicEvent() const {
  // Settings without an event count as inactive, and the null test must come first because the
  // second operand reads through the reference.
  return ThematicEventSettings && !ThematicEventSettings->IsOverByTime();
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
