/*
 * Lets a developer set obstacle chances with sliders and keeps them in the preferences as whole
 * percentages. Each ValueObstacles ties one slider and its label to an id, and reads and writes
 * through the shared SettingsObstacles instance.
 */
#include "devtools/tuning/SettingsObstacles.h"

#include "devtools/tuning/SwitchColor.h"
#include "engine/content/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace {

constexpr float kPerCent = 100;

/// As a float, 0.53 is a shade too small; cut off bare, a stored 53 would come back as 52.
constexpr float kRoundingSlack = 0.001F;

// Id 3 is stored under "OBS_1_3"; with another format, chances already stored would no longer be
// found.
std::string ChanceKey(int id) {
  return fmt::format("OBS_1_{0}", id);
}

// Cuts off and does not round: 0.537 gives 53, and 1 gives 100.
int Percentage(float share) {
  return static_cast<int>((share * kPerCent) + kRoundingSlack);
}

}  // namespace

void SettingsObstacles::Describe(Schema<SettingsObstacles>& schema) {
  schema.Field("_panel", &SettingsObstacles::_panel);
  schema.Field("_text", &SettingsObstacles::_text);
  schema.Action("StatePanel", &SettingsObstacles::StatePanel);
  schema.Action("Switch", &SettingsObstacles::Switch);
}

void SettingsObstacles::StatePanel() const {
  _panel->SetActive(!_panel->IsActiveSelf());
}

void SettingsObstacles::Switch() {
  UseSettings = !UseSettings;
  _text->SetColor(SwitchColor(UseSettings));
}

int SettingsObstacles::GetChance(int id) const {
  return Preferences::GetInt(ChanceKey(id));
}

void SettingsObstacles::SetChance(int id, int percentage) const {
  Preferences::SetInt(ChanceKey(id), percentage);
}

void SettingsObstacles::WhenAwake() {
  // Set on awaking, because ValueObstacles uses it without a check when it starts.
  Instance = this;
  IsActive = true;
}

void ValueObstacles::Describe(Schema<ValueObstacles>& schema) {
  schema.Field("_slider", &ValueObstacles::_slider);
  schema.Field("_value", &ValueObstacles::_value);
  schema.Field("_id", &ValueObstacles::_id);
  schema.Action("ViewText", &ValueObstacles::ViewText);
}

void ValueObstacles::ViewText(float value) const {
  _value->SetText(std::to_string(Percentage(_slider->Value())));
  SettingsObstacles::Instance->SetChance(_id, Percentage(value));
}

void ValueObstacles::WhenStarted() {
  const int chance = SettingsObstacles::Instance->GetChance(_id);
  // The slider runs on shares and the store on percentages, so a stored 53 becomes 0.53.
  _slider->SetValue(static_cast<float>(chance) / kPerCent);
  _value->SetText(std::to_string(chance));
}
