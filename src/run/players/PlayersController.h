#pragma once

#include "engine/Scripting.h"

/// Brings the vehicle that the child has chosen onto the track.
class PlayersController : public Component {
 public:
  /// The point on the vehicle from which a collected item flies to the HUD.
  static inline AppLocal<Ref<GameObject>> BagForPlayer;

  static void Describe(Schema<PlayersController>& schema);

  /// Done when the vehicle stands at the start and is `CommonCamera::Car`.
  Task<> InitializeAsync(CancellationToken token);
  /// Shows the vehicle again, at the target's position.
  void SetPlayer(const GameObject& target) { PlaceCar(target.Position()); }

 private:
  Task<> CreateCarAsync(CancellationToken token);
  void Configure();
  void PlaceCar(Vec3 position);
  void BagSetParent();

  Ref<GameObject> _bagForPlayer;
  Ref<GameObject> _car;
  bool _firstCar = true;
};
