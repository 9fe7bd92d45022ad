/*
 * Redirects the buttons that leave a run to the Debug scene. Init subscribes to scene loads, and
 * each load of Gameplay brings new buttons that are rewired in turn. The first scene of another
 * name ends the subscription and the hold on the object.
 */
#include "devtools/launcher/DebugServices.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/widgets/Button.h"
#include "services/sounds/AudioWorld.h"
#include "shell/navigation/SceneLoader.h"
#include "shell/navigation/SystemButtonBack.h"

namespace Kelvora::DebugTools {
namespace {

// Holds the subscribed object, which its creator does not keep.
const AppLocal<Ref<DebugServices>> kSubscribed;

bool LeavesRun(const WiredCall& call) {
  return call.Target() && (call.ActionName() == "ExitGameplay" || call.ActionName() == "NextLevel");
}

/// The button itself stays, because the reward panel holds on to its own.
void RemoveListeners(Button& button) {
  button.onClick = Event<>();
  button.onClick.Clear();
}

}  // namespace

void DebugServices::Init() {
  *kSubscribed = this;
  Scenes::Loaded().Subscribe(this, &DebugServices::TweakBackButton);
}

void DebugServices::TweakBackButton(Scene& scene, LoadMode /*mode*/) {
  if (scene.Name() != "Gameplay") {
    Scenes::Loaded().Unsubscribe(this);
    *kSubscribed = nullptr;
    // The reference just dropped may have been the last, so nothing may touch this object from
    // here on.
    return;
  }
  for (const Ref<Button>& button : World::FindAll<Button>(Search::All)) {
    // One matching call is enough for a button to lose all its listeners.
    if (std::ranges::any_of(button->onClick.WiredCalls(), LeavesRun)) {
      Log::Info(button->Owner().Name());
      RemoveListeners(*button);
      button->onClick.Subscribe(this, &DebugServices::LoadDebugScene);
    }
  }
  if (const Ref<SystemButtonBack> back = World::Find<SystemButtonBack>()) {
    back->Owner().Destroy();
  }
}

void DebugServices::LoadDebugScene() const {
  AllServices::Single<AudioWorld>()->StopAudio();
  AllServices::Single<SceneLoader>()->LoadSceneByName("Debug");
}

}  // namespace Kelvora::DebugTools
