#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"

namespace engine {
class Path;
}

/// Travels along the `Path` of its parent until it meets a collider tagged "EndTrick". Its z axis
/// points along the way, so a flat picture below it takes the rotation [0, 90, 180].
class TrickMovement : public Component {
 public:
  static void Describe(Schema<TrickMovement>& schema);

  /// Units per second, before the scale.
  void StartTrick(float speed);
  const Ref<GameObject>& ShowPoint() const { return _showPoint; }
  bool ShowTrick() const { return _showTrick; }

  Event<> OnEnd;

 protected:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenTriggerEntered(Collider& other) override;

 private:
  Ref<GameObject> _showPoint;
  float _speedScale = 1;
  bool _showTrick = false;
  Ref<Path> _pathFollower;
  float _speed = 0;
  float _distanse = 0;
  bool _isPlay = false;
};
