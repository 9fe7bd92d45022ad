#pragma once

#include <string>

#include "engine/Scripting.h"

namespace CoreUtils {

class DownloadBar;

/// A menu icon whose scene comes in a bundle: it downloads the bundle, and then opens the scene.
class MenuItemController : public Component {
 public:
  static void Describe(Schema<MenuItemController>& schema);

  /// Does nothing while it is already at it.
  void DownloadContent();
  /// Opens the scenes of the loaded bundle whose addresses contain the name, in any case.
  static void LoadScene(const std::string& sceneName);

 protected:
  void WhenStarted() override;

 private:
  Routine DownloadAndOpen();
  Routine OnAssetBundleLoaded(std::string firstScene, bool wasCached);
  void OnAssetBundleFailed() const;

  /// The bundle's name.
  std::string nameOfDownloadingScene;
  Ref<Template> progresBarTemplate;
  Ref<DownloadBar> progresBar;
  Routine _download;
};

}  // namespace CoreUtils
