#pragma once

#include "foundations/kit/StateButton.h"
#include "parents/area/PageSetup.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// The settings page. A switch that is pressed is off; each change is applied and saved at once.
class SettingsController : public PageSetup {
 public:
  static void Describe(Schema<SettingsController>& schema);
  /// The system's notification settings for this app.
  static void OpenSettings();

  void SetUpPage(const Ref<ForParentsSettings>& settings) override;
  /// These follow the switch's own change of state.
  void OnMusicSwitchPressed() const;
  void OnSFXSwitchPressed() const;
  void OnThematicTogglePressed() const;

  /// With true for on, before the choice is saved.
  static inline AppLocal<Signal<bool>> OnMusicTogglePressed;
  static inline AppLocal<Signal<bool>> OnSFXTogglePressed;
  static inline AppLocal<Signal<>> OnThematicToggleSwitchedAction;

 protected:
  /// The seasonal popup may have changed its choice since the page was built.
  void WhenEnabled() override;

 private:
  using StateButton = KXToolkitUIElements::UIKit::StateButton;

  Ref<GameObject> _musicLabel;
  Ref<StateButton> _musicSwitcher;
  Ref<GameObject> _sfxLabel;
  Ref<StateButton> _sfxSwitcher;
  Ref<GameObject> _orientationLabel;
  Ref<GameObject> _orientationButtons;
  Ref<GameObject> _thematicModeLabel;
  Ref<StateButton> _thematicModeToggle;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages

using KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages::SettingsController;
