/*
 * Builds the services of a run from the scene's `GameplayContext`, initialises them one after
 * another, and then opens the blinds. Three of them are also registered for other code to look up
 * while the state lasts. Leaving the state unregisters those, and disposes of what was kept.
 */
#include "shell/game/GameplayState.h"

#include "foundations/curtains/ScreenTransition.h"
#include "run/mission/TrackIteration.h"
#include "run/track/GameplayServicesFactory.h"

namespace Kelvora::Structure::StateMachine {

namespace {

constexpr float kBlindsSeconds = 1;

}  // namespace

Task<> GameplayState::EnterAsync(CancellationToken token) {
  const auto context = AllServices::Single<GameplayContext>();
  CreateServices(context);

  // Each step is awaited before the next begins, so a failure or a cancellation that throws leaves
  // the blinds closed.
  co_await _trackBuilder->InitializeAsync(token);
  co_await context->PlayersController->InitializeAsync(token);
  _followingCamera->Initialize();
  co_await _parallaxSpawner->InitializeAsync(token);
  // Comes last, so that the track is not seen while it is being built. It is not awaited, so
  // entering does not wait out the second.
  ScreenTransition::Instance()->HideBlindsRoutine(kBlindsSeconds);
}

void GameplayState::CreateServices(const Ref<GameplayContext>& context) {
  const GameplayServicesFactory factory(context, _game->ContentProvider);
  _trackBuilder = factory.CreateTrackBuilder();
  _parallaxSpawner = factory.CreateParallaxSpawner();
  _followingCamera = factory.CreateFollowingCamera();
  // Takes the camera, which therefore has to be created first.
  _finishSequence = Make<FinishSequence>(context->FinishSettings, _followingCamera);
  _finishSequence->Initialize();

  AllServices::RegisterSingle<IFollowingCamera>(_followingCamera);
  AllServices::RegisterSingle<FinishSequence>(_finishSequence);
  AllServices::RegisterSingle<MissionSounds>(Make<MissionSounds>(context->MissionSoundsConfig));
  Keep(_finishSequence);
  Keep(_trackBuilder);
  Keep(_parallaxSpawner);
  Keep(_followingCamera);
}

Task<> GameplayState::ExitAsync(CancellationToken /*token*/) {
  // Unregistered before the disposal below, so that nothing can look up a service that is already
  // disposed of.
  AllServices::Unregister<IFollowingCamera>();
  AllServices::Unregister<FinishSequence>();
  AllServices::Unregister<MissionSounds>();
  // A static count, which would otherwise carry over into the next run.
  TrackIteration::Iteration = 0;
  for (const auto& dispose : _disposables) {
    dispose();
  }
  // Emptied so that another exit cannot dispose of the same things twice.
  _disposables.clear();
  // Makes this a coroutine, as nothing in it is awaited.
  co_return;
}

}  // namespace Kelvora::Structure::StateMachine
