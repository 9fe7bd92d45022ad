/*
 * Takes a menu icon from a tap to its opened scene. `DownloadContent` starts one routine, which
 * awaits `AssetBundleManager::DownloadBundle` while the bar shows the progress, and then either
 * hides the bar or opens the bundle's first scene. The bar is made in `WhenStarted`, so that must
 * have run before a download begins.
 */
#include "parents/bundles/MenuItemController.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/core/Letters.h"
#include "engine/net/Bundle.h"
#include "foundations/curtains/SceneTransition.h"
#include "parents/bundles/AssetBundleManager.h"
#include "parents/bundles/DownloadBar.h"

namespace CoreUtils {
namespace {

constexpr float kCurtainSeconds = 1;
constexpr float kSmallIconScale = 0.5F;

void Open(const std::string& scene) {
  SceneTransition::_instance()->LoadSceneWithTransition(scene, false, kCurtainSeconds,
                                                        Color::Black());
}

}  // namespace

void MenuItemController::Describe(Schema<MenuItemController>& schema) {
  schema.Field("nameOfDownloadingScene", &MenuItemController::nameOfDownloadingScene);
  schema.Field("progresBarTemplate", &MenuItemController::progresBarTemplate);
  schema.Action("DownloadContent", &MenuItemController::DownloadContent);
  schema.Action("LoadScene", &MenuItemController::LoadScene);
}

void MenuItemController::WhenStarted() {
  const bool isSmall = Owner().Parent() && Owner().Parent()->Name() == "IconsMiniGames";
  progresBar = Make<DownloadBar>(*progresBarTemplate, Owner(), isSmall ? kSmallIconScale : 1);
}

void MenuItemController::DownloadContent() {
  // A second tap during a download must not start another, as both would replace the same active
  // bundle.
  if (!_download.IsRunning()) {
    // `DownloadBundle` compares and caches names as they are given, so the lower case has to be
    // made here.
    nameOfDownloadingScene = LowerCase(nameOfDownloadingScene);
    _download = DownloadAndOpen();
  }
}

Routine MenuItemController::DownloadAndOpen() {
  // The callback holds its own reference to the bar, and the token ends the download when this
  // object is destroyed.
  const auto [bundle, wasCached] = co_await AssetBundleManager::DownloadBundle(
      nameOfDownloadingScene, [bar = progresBar](float progress) { bar->ShowProgress(progress); },
      DestroyToken());
  // A bundle without scenes has nothing to open and counts as a failure, which also keeps `front`
  // off an empty list.
  if (!bundle || bundle->ScenePaths().empty()) {
    OnAssetBundleFailed();
  } else {
    co_await OnAssetBundleLoaded(bundle->ScenePaths().front(), wasCached);
  }
}

void MenuItemController::OnAssetBundleFailed() const {
  progresBar->Hide();
}

Routine MenuItemController::OnAssetBundleLoaded(std::string firstScene, bool wasCached) {
  // A cached bundle gave no progress, so its scene opens at once; after a download the bar is
  // filled first.
  if (!wasCached) {
    co_await progresBar->FillUp();
  }
  Open(firstScene);
}

void MenuItemController::LoadScene(const std::string& sceneName) {
  // Expects a bundle to be active already. Both sides are compared in lower case, so "zoo" finds
  // "Scenes/ZooMap".
  for (const std::string& path : AssetBundleManager::activeAssetBundle->ScenePaths()) {
    if (LowerCase(path).find(LowerCase(sceneName)) != std::string::npos) {
      Open(path);
    }
  }
}

}  // namespace CoreUtils
