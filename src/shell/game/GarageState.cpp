/*
 * Loads the garage in two stages: the row is built and the current card's vehicle awaited before
 * the blinds open, and the other cards fill up afterwards. Leaving releases everything loaded
 * under the garage's content scope at once.
 */
#include "shell/game/GarageState.h"

#include "foundations/curtains/ScreenTransition.h"
#include "shell/game/Game.h"
#include "shell/garage/GarageContext.h"
#include "shell/garage/ScrollView.h"

namespace Kelvora::Structure::StateMachine {

Task<> GarageState::EnterAsync(CancellationToken token) {
  constexpr float kBlindsSeconds = 1;
  const Ref<ScrollView> carousel = AllServices::Single<GarageContext>()->ScrollView;
  carousel->Initialize();
  co_await carousel->LoadCurrentCarAsync(token);
  ScreenTransition::Instance()->HideBlinds(kBlindsSeconds);
  co_await carousel->LoadCarsAsync(token);
}

Task<> GarageState::ExitAsync(CancellationToken /*token*/) {
  _game->ContentProvider->ReleaseScope(ContentScope::Garage);
  return {};
}

}  // namespace Kelvora::Structure::StateMachine
