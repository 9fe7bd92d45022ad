#pragma once

#include "engine/Scripting.h"

/// Slides the HUD off the screen after the finish.
class CanvasAnim : public Component {
 public:
  static void Describe(Schema<CanvasAnim>& schema);

 protected:
  void WhenStarted() override;

 private:
  void Play();

  Ref<GameObject> _progressBar;
  Ref<GameObject> _downPanel;
};
