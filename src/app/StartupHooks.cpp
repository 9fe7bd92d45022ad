/*
 * Initializes the id manager and then the lifecycle observer for each of two variants, and creates
 * the sound probe last.
 */
#include "app/StartupHooks.h"

#include "analytics/variant/ApplicationLifecycleObserver.h"
#include "analytics/vendor/AppSetIdManager.h"
#include "services/sounds/SoundReadyService.h"

void RunStartupHooks() {
  using namespace Kelvora::MMP;
  for (const Variant variant : {Variant::Game, Variant::Toolkit}) {
    AppSetIdManager::Initialize(variant);
    ApplicationLifecycleObserver::Initialize(variant);
  }
  SoundReadyProbe::CreateProbe();
}
