#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class SpriteRenderer;
}

/// Marks the component that drives a vehicle, which one on display in the garage does not have.
class IDrivenVehicle {
 public:
  virtual ~IDrivenVehicle() = default;
};

/// Paints a vehicle, at first in the colour that is saved for it.
class TransportSkin : public Component {
 public:
  static void Describe(Schema<TransportSkin>& schema);

  int TransportId() const { return _transportId; }

  /// Saves the colour and puts it on. One that the vehicle does not have counts as the first.
  Task<> LoadAsync(int idColor, CancellationToken token);

 protected:
  void WhenStarted() override;

 private:
  /// In the order of the sprites of each colour.
  std::vector<Ref<SpriteRenderer>> _details;
  int _transportId = 0;
};
