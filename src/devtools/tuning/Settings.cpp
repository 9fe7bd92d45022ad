/*
 * Flips debug toggles in one shared array and repaints their lamps. DisableObject reads the array
 * once, at its start, so a later flip does not bring its object back.
 */
#include "devtools/tuning/Settings.h"

#include "devtools/tuning/SwitchColor.h"
#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"

void Settings::Describe(Schema<Settings>& schema) {
  schema.Field("_indicator", &Settings::_indicator);
  schema.Action("Click", &Settings::Click);
}

void Settings::Click(int index) const {
  Y->at(index) = !Y->at(index);
  CheckBool();
}

void Settings::CheckBool() const {
  for (size_t index = 0; index < Y->size(); ++index) {
    // There must be a lamp for each toggle, as at() throws when one is lacking.
    _indicator.at(index)->SetColor(SwitchColor(Y->at(index)));
  }
}

void DisableObject::Describe(Schema<DisableObject>& schema) {
  schema.Field("_id", &DisableObject::_id);
}

void DisableObject::WhenStarted() {
  if (!Settings::Y->at(_id)) {
    Owner().SetActive(false);
  }
}
