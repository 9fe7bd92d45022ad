/*
 * Loads the saved vehicle, stands it at the start and hangs the bag object on it. Creation has to
 * finish before configuration, because placing the car and parenting the bag both use `_car`.
 * Later placements take the same path, but let the bag glide to the car instead of snapping there.
 */
#include "run/players/PlayersController.h"

#include <utility>

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/tween/Tweens.h"
#include "run/camera/CommonCamera.h"
#include "services/content/IContentProvider.h"
#include "services/progress/SaveProfil.h"

namespace {

constexpr Vec3 kStartPosition{-38, 2, 0};
constexpr float kBagGlideSeconds = 1;

}  // namespace

void PlayersController::Describe(Schema<PlayersController>& schema) {
  schema.Field("_bagForPlayer", &PlayersController::_bagForPlayer);
}

Task<> PlayersController::InitializeAsync(CancellationToken token) {
  co_await CreateCarAsync(token);
  Configure();
}

void PlayersController::Configure() {
  BagForPlayer = _bagForPlayer;
  PlaceCar(kStartPosition);
}

Task<> PlayersController::CreateCarAsync(CancellationToken token) {
  const auto content = AllServices::Single<IContentProvider>();
  int id = SaveProfil::LoadIdTransport();
  // A saved id outside the list, such as 5 when there are five cars, falls back to the first car.
  if (id < 0 || id >= std::ssize(content->Cars())) {
    id = 0;
  }
  const Ref<Template> car = co_await content->LoadAssetAsync(content->Cars().at(id)->PlayableCar,
                                                             ContentScope::World, token);
  _car = Instantiate(*car);
  CommonCamera::Car = _car;
}

void PlayersController::PlaceCar(Vec3 position) {
  _car->SetPosition(position);
  _car->SetActive(true);
  BagSetParent();
}

void PlayersController::BagSetParent() {
  _bagForPlayer->SetParent(_car);
  if (std::exchange(_firstCar, false)) {
    _bagForPlayer->SetLocalPosition(Vec3());
  } else {
    Tweens::LocalMove(*_bagForPlayer, Vec3(), kBagGlideSeconds);
  }
}
