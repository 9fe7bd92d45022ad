#pragma once

#include "engine/Scripting.h"
#include "engine/content/Scenes.h"

namespace Kelvora::DebugTools {

/// Makes the ways out of a run lead back to the launcher, until any other scene is loaded.
class DebugServices : public Object {
 public:
  /// From here on it keeps itself alive for as long as it is needed.
  void Init();

 private:
  void TweakBackButton(Scene& scene, LoadMode mode);
  void LoadDebugScene() const;
};

}  // namespace Kelvora::DebugTools
