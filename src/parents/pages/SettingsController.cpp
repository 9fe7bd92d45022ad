/*
 * Shows the stored sound and theme choices as switches and applies what the user changes.
 * SetUpPage sets the switches and hides the rows that the settings do not ask for. The press
 * handlers run after a switch has flipped, so they read its new state, pass it on to the sound
 * players or the theme, and store it. Throughout, the pressed state means off, so it is negated
 * wherever a handler needs to know whether something is on.
 */
#include "parents/pages/SettingsController.h"

#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Schema.h"
#include "engine/localization/Localize.h"
#include "foundations/audio/BackgroundMusic.h"
#include "foundations/kit/Switcher.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/preferences/AppPrefs.h"
#include "parents/seasonal/ThematicMode.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {
namespace {

using KXToolkitUIElements::UIKit::StateButton;
using KXToolkitUIElements::UIKit::Switcher;

// The default of 1 makes a volume that was never saved count as audible.
bool IsAudible(AppStorageKey volume) {
  return AppPrefs::GetFloat(AppSection::Core, volume, 1) != 0;
}

bool TakesPartInTheme() {
  return ThematicMode::GetCachedChoice() == ThematicMode::s_themeEnabled;
}

void SetSwitch(StateButton& toggle, bool isOn) {
  // Pressed means off, so equal values mean that the switch shows the wrong state. A pressed
  // switch that should be on gives true == true and is flipped; an unpressed one gives false ==
  // true and is left alone.
  if (toggle.IsPressedState() == isOn) {
    toggle.Owner().Find<Switcher>()->ChangeState();
  }
}

void SetUpRow(GameObject& label, StateButton& toggle, bool isOn, bool isShown) {
  SetSwitch(toggle, isOn);
  label.SetActive(isShown);
  // Hides the switch's parent, so that whatever surrounds the switch goes with it.
  toggle.Owner().Parent()->SetActive(isShown);
}

}  // namespace

void SettingsController::Describe(Schema<SettingsController>& schema) {
  schema.Field("_musicLabel", &SettingsController::_musicLabel);
  schema.Field("_musicSwitcher", &SettingsController::_musicSwitcher);
  schema.Field("_sfxLabel", &SettingsController::_sfxLabel);
  schema.Field("_sfxSwitcher", &SettingsController::_sfxSwitcher);
  schema.Field("_orientationLabel", &SettingsController::_orientationLabel);
  schema.Field("_orientationButtons", &SettingsController::_orientationButtons);
  schema.Field("_thematicModeLabel", &SettingsController::_thematicModeLabel);
  schema.Field("_thematicModeToggle", &SettingsController::_thematicModeToggle);
  schema.Action("OnMusicSwitchPressed", &SettingsController::OnMusicSwitchPressed);
  schema.Action("OnSFXSwitchPressed", &SettingsController::OnSFXSwitchPressed);
  schema.Action("OnThematicTogglePressed", &SettingsController::OnThematicTogglePressed);
  schema.Action("OpenSettings", &SettingsController::OpenSettings);
}

void SettingsController::OpenSettings() {
  ::KXToolkitUtilities::NativeBindings::MyNativeBindings::OpenNotificationIntent();
}

void SettingsController::SetUpPage(const Ref<ForParentsSettings>& settings) {
  PageSetup::SetUpPage(settings);
  SetUpRow(*_musicLabel, *_musicSwitcher, IsAudible(AppStorageKey::MusicVolume),
           settings->HasMusicSwitch);
  SetUpRow(*_sfxLabel, *_sfxSwitcher, IsAudible(AppStorageKey::SfxVolume), settings->HasSFXSwitch);
  _orientationLabel->SetActive(settings->HasOrientationButtons);
  _orientationButtons->SetActive(settings->HasOrientationButtons);

  const bool isInSeason = settings->HasActiveThematicEvent();
  // The label's term is asked for only while a thematic event is active; otherwise the row is
  // hidden below.
  if (isInSeason) {
    _thematicModeLabel->Child(0).Find<Localize>()->SetTerms(settings->GetThematicToggleLabel(), "");
  }
  // The row needs both an active event and the setting that allows the toggle.
  SetUpRow(*_thematicModeLabel, *_thematicModeToggle, TakesPartInTheme(),
           isInSeason && settings->HasThematicModeToggle);
}

void SettingsController::WhenEnabled() {
  SetSwitch(*_thematicModeToggle, TakesPartInTheme());
}

void SettingsController::OnMusicSwitchPressed() const {
  const bool isOn = !_musicSwitcher->IsPressedState();
  const float volume = isOn ? 1 : 0;
  SimpleSoundPlayer::SetGlobalVolume(SoundKind::Music, volume);
  // Takes whether to mute, the opposite of isOn.
  CoreUtils::SoundManager::Audio::BackgroundMusic::MuteBackgroundMusic(!isOn);
  // Listeners run before the preference is written, so they should use the argument and not the
  // stored volume.
  OnMusicTogglePressed->Emit(isOn);
  AppPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, volume);
}

void SettingsController::OnSFXSwitchPressed() const {
  const bool isOn = !_sfxSwitcher->IsPressedState();
  const float volume = isOn ? 1 : 0;
  SimpleSoundPlayer::SetGlobalVolume(SoundKind::Sound, volume);
  // Interface sounds have no switch of their own and follow this one.
  SimpleSoundPlayer::SetGlobalVolume(SoundKind::Interface, volume);
  OnSFXTogglePressed->Emit(isOn);
  AppPrefs::SetFloat(AppSection::Core, AppStorageKey::SfxVolume, volume);
}

void SettingsController::OnThematicTogglePressed() const {
  // Saved before the signal, unlike the volumes: the signal carries no value, so a listener that
  // wants the choice has to read it.
  ThematicMode::SaveChoice(!_thematicModeToggle->IsPressedState());
  OnThematicToggleSwitchedAction->Emit();
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
