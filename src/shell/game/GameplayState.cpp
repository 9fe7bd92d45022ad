#include "shell/game/GameplayState.h"

#include "foundations/curtains/ScreenTransition.h"
#include "run/context/GameplayContext.h"
#include "run/finish/FinishSequence.h"
#include "run/mission/TrackIteration.h"
#include "run/track/GameplayServicesFactory.h"

namespace Kelvora::Structure::StateMachine {

namespace {

constexpr float kBlindsSeconds = 1;

}  // namespace

Task<> GameplayState::EnterAsync(CancellationToken token) {
  const auto context = AllServices::Single<GameplayContext>();
  const GameplayServicesFactory factory(context, _game->ContentProvider);
  const Ref<ITrackBuilder> trackBuilder = factory.CreateTrackBuilder();
  const Ref<IParallaxSpawner> parallaxSpawner = factory.CreateParallaxSpawner();
  const Ref<IFollowingCamera> followingCamera = factory.CreateFollowingCamera();
  const auto finishSequence = Make<FinishSequence>(context->FinishSettings, followingCamera);
  finishSequence->Initialize();

  AllServices::RegisterSingle<IFollowingCamera>(followingCamera);
  AllServices::RegisterSingle<FinishSequence>(finishSequence);
  AllServices::RegisterSingle<MissionSounds>(Make<MissionSounds>(context->MissionSoundsConfig));
  Keep(finishSequence);
  Keep(trackBuilder);
  Keep(parallaxSpawner);
  Keep(followingCamera);

  co_await trackBuilder->InitializeAsync(token);
  co_await context->PlayersController->InitializeAsync(token);
  followingCamera->Initialize();
  co_await parallaxSpawner->InitializeAsync(token);
  ScreenTransition::Instance()->HideBlindsRoutine(kBlindsSeconds);
}

Task<> GameplayState::ExitAsync(CancellationToken /*token*/) {
  AllServices::Unregister<IFollowingCamera>();
  AllServices::Unregister<FinishSequence>();
  AllServices::Unregister<MissionSounds>();
  TrackIteration::Iteration = 0;
  for (const auto& dispose : _disposables) {
    dispose();
  }
  _disposables.clear();
  co_return;
}

}  // namespace Kelvora::Structure::StateMachine
