#pragma once

#include "engine/Scripting.h"
#include "services/container/AllServices.h"

/// The run's camera. Times are seconds.
class IFollowingCamera : public IService {
 public:
  /// Starts following `CommonCamera::Car`, which must exist.
  virtual void Initialize() = 0;
  /// Centres the vehicle for a trick. It is the vehicle that stays in view, whatever the target.
  virtual void ShowObject(const Ref<GameObject>& targetObject, float time, bool scaleCamera) = 0;
  /// Stops following, and frames the target: close up in the centre, or on the right edge.
  virtual void ShowMission(const Ref<GameObject>& target, float time, bool alignRight) = 0;
  /// Returns from a trick. Ignored while the view is still moving into or out of one.
  virtual void ShowPlayer(float time) = 0;
  virtual void Dispose() = 0;
};
