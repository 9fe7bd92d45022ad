/*
 * Puts a bundle download between the intro and the next scene. The base class starts the animation
 * and then calls `StartGame`, which makes the progress bar; the end of the animation starts the
 * download, and a bundle that arrives opens the scene.
 */
#include "shell/launch/CustomIntroScene.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundations/audio/AudioController.h"
#include "foundations/curtains/SceneTransition.h"
#include "parents/bundles/AssetBundleManager.h"
#include "parents/bundles/DownloadBar.h"

namespace CoreUtils {
namespace {

constexpr float kCurtainSeconds = 1;

}  // namespace

void CustomIntroScene::Describe(Schema<CustomIntroScene>& schema) {
  schema.Base<InitialSettings>();
  schema.Field("CanvasGO", &CustomIntroScene::CanvasGO);
  schema.Field("progresBarTemplate", &CustomIntroScene::progresBarTemplate);
}

void CustomIntroScene::StartGame() {
  progresBar = Make<DownloadBar>(*progresBarTemplate, *CanvasGO, 1.0F);
}

Routine CustomIntroScene::SetAnimation() {
  CreateSkeleton();
  // Takes the place of the base's `OnEndSkeleton`, so the base's wait for the scene id and its
  // version check are not part of this launch.
  skeleton->Completed.Subscribe(this, &CustomIntroScene::OnEndSkeletonTrigger);
  if (const Ref<AudioClip> clip = PlayFromList("bg", audioFiles)) {
    // `audioController` is set by then, because the base runs `SetupSoundManager` before
    // `SetAnimation`.
    audioController->PlayAudioClip2D(clip, 1, false);
  }
  co_await NextFrame();
}

Routine CustomIntroScene::OnEndSkeletonTrigger() {
  const AssetBundleManager::Download download = co_await AssetBundleManager::DownloadBundle(
      Assets::Load<BundlesController>("BundlesController")->productName,
      [bar = progresBar](float progress) { bar->ShowProgress(progress); }, DestroyToken());
  if (download.bundle) {
    OnDownloadCompleted();
  } else {
    Log::Info("Download failed");
  }
}

void CustomIntroScene::OnDownloadCompleted() const {
  SceneTransition::_instance()->LoadSceneAsyncWithTransition(sceneToLoad, kCurtainSeconds);
}

}  // namespace CoreUtils
