#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parents/area/PageData.h"
#include "parents/seasonal/ThematicEventSettings.h"
#include "platform/DeviceSettings.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// The ways in which the screen may turn inside the parents' area.
struct ForParentsSceneOrientation {
  static void Describe(Schema<ForParentsSceneOrientation>& schema);

  bool OrientationLeft = true;
  bool OrientationRight = true;
  bool OrientationTop = true;
  bool OrientationBottom = true;
};

/// Where the parents' area gets its documents, and which pages and settings it offers.
class ForParentsSettings : public DataAsset {
 public:
  static void Describe(Schema<ForParentsSettings>& schema);
  /// The resource "ForParentsSettings", or `fallback` when there is none.
  static Ref<ForParentsSettings> FromResources(const Ref<ForParentsSettings>& fallback);

  const std::string& ForParentsUrl() const { return _forParentsUrl; }
  /// Lets the screen turn as the area allows, until `ResetOrientation`.
  void ApplyOrientation();
  void ResetOrientation();
  bool HasActiveThematicEvent() const;
  const std::string& GetThematicToggleLabel() const { return ThematicEventSettings->ToggleLabel(); }

  std::string FileName = "metadata.json";
  /// The first visible page stands in for one that is hidden or not given.
  Ref<PageData> ActivePage;
  std::vector<Ref<PageData>> HiddenPages;
  bool HasMusicSwitch = true;
  bool HasSFXSwitch = false;
  bool HasThematicModeToggle = false;
  Ref<::ThematicEventSettings> ThematicEventSettings;
  bool HasOrientationButtons = false;

 private:
  std::string _forParentsUrl = "https://content.kelvora.example/apps-parents-page/for-parents/";
  bool _hasOwnOrientation = false;
  ForParentsSceneOrientation _forParentsSceneOrientation;
  std::optional<platform::OrientationSettings> _originalOrientation;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
