#pragma once

#include "shell/launch/InitialSettings.h"

namespace CoreUtils {

class DownloadBar;

/// A launch that fetches the product's bundle after the intro, before it opens the next scene.
class CustomIntroScene : public InitialSettings {
 public:
  static void Describe(Schema<CustomIntroScene>& schema);

 protected:
  void StartGame() override;
  Routine SetAnimation() override;

 private:
  Routine OnEndSkeletonTrigger();
  void OnDownloadCompleted() const;

  /// The canvas that gets the progress bar.
  Ref<GameObject> CanvasGO;
  Ref<Template> progresBarTemplate;
  Ref<DownloadBar> progresBar;
};

}  // namespace CoreUtils
