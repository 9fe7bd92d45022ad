#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class SoundEvent;
}

class ColorStrokes;

/// One card of the garage: a vehicle on show, which its colour buttons repaint.
class SelectColor : public Component {
 public:
  static void Describe(Schema<SelectColor>& schema);

  /// Fetches the vehicle, and lets it pop up with its colour buttons.
  Task<> LoadAsync(CancellationToken token) { return CreateCarAsync(std::move(token)); }
  bool IsLoaded() const { return static_cast<bool>(_targetCar); }

  /// Does nothing before the vehicle is there.
  void ChanngeColor(int skin);

  /// The vehicle's id.
  int Car = 0;

 protected:
  void WhenAwake() override;

 private:
  Task<> CreateCarAsync(CancellationToken token);
  /// Shrinks a vehicle that would reach above the ceiling.
  void FitUnderCeiling();
  Task<> StartAnimAsync(CancellationToken token);
  Task<> ChangeColorAsync(int skin, CancellationToken token);
  Task<> ScaleCar(float scale, float seconds, const CancellationToken& token) const;

  /// Ends the vehicle's running animation, and gives the token of the next.
  CancellationToken NextAnimation(const CancellationToken& token = {});

  Ref<GameObject> _parent;
  Ref<GameObject> _shadow;
  /// The highest that a vehicle may reach, in its stage, whose origin is the floor that it stands
  /// on.
  Ref<GameObject> _ceiling;
  Ref<SoundEvent> _selectSound;
  std::vector<Ref<GameObject>> _colors;
  Ref<ColorStrokes> _colorStrokes;
  Ref<GameObject> _targetCar;
  CancellationSource _animation;
};
