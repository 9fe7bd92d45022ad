/*
 * Passes the engine's focus and quit callbacks on to the static signals of one variant, where
 * EventProcessor listens.
 */
#include "analytics/variant/ApplicationLifecycleObserver.h"

namespace Kelvora::MMP {

void ApplicationLifecycleObserver::Initialize(Variant variant) {
  if (_instance[variant]) {
    return;
  }
  const Ref<GameObject> object = GameObject::Create("ApplicationLifecycleObserver");
  _instance[variant] = object->Add<ApplicationLifecycleObserver>(variant);
  // The object has to survive a change of scene: _instance stays set, so Initialize would not make
  // another.
  object->KeepAcrossScenes();
}

void ApplicationLifecycleObserver::WhenFocusChanged(bool focused) {
  OnApplicationFocusChanged[_variant].Emit(focused);
}

void ApplicationLifecycleObserver::WhenQuitting() {
  OnQuitApplication[_variant].Emit();
}

}  // namespace Kelvora::MMP
