#pragma once

#include "engine/tween/Tween.h"
#include "run/camera/CameraSettings.h"
#include "run/camera/IFollowingCamera.h"

namespace engine {
class Camera;
class RigidBody;
}  // namespace engine

/// Keeps the vehicle in view, and shows more of the road ahead the faster it goes.
class FollowingCamera : public Object, public IFollowingCamera {
 public:
  FollowingCamera(Ref<Camera> targetCamera, Ref<CameraSettings> settings);

  void Initialize() override;
  void ShowObject(const Ref<GameObject>& targetObject, float time, bool scaleCamera) override;
  void ShowMission(const Ref<GameObject>& target, float time, bool alignRight) override;
  void ShowPlayer(float time) override;
  void Dispose() override;

  /// The size of the close-up on the level's mini-game. The games are made to be seen whole on a
  /// 4:3 screen, so a narrower one sees them from farther away.
  static float MissionSize(const CameraSettings& settings);

 private:
  Task<> CloseStartOffsetAsync(CancellationToken token);
  Task<> FollowAsync(CancellationToken token);
  void AdaptToSpeed();
  void Follow(Vec2 car);
  void TweenOffset(float x, float time, Ease ease);
  /// The height to follow for a vehicle at that height, with its vertical speed.
  float Led(float carY) const;
  float WithinBand(float y, float size) const;
  void OnDebugPauseToggled(bool isPaused) { _isDebugPaused = isPaused; }

  Ref<Camera> _camera;
  Ref<CameraSettings> _settings;
  Ref<RigidBody> _carRigidbody;
  CancellationSource _cts;
  Tween _seq;  ///< The move of the last `ShowMission`.
  Tween _offsetTween;
  bool _followPlayer = false;
  bool _isDebugPaused = false;
  Vec2 _offset;
  Vec3 _velocity;
  float _startOffsetX = 0;
  float _orthoSize = 0;
  float _dynamicOrthoSize = 0;  ///< With the zoom for speed.
  float _zoomVelocity = 0;
  float _lookAheadOffset = 0;
  float _lookAheadVelocity = 0;
  float _carBaseY = 0;  ///< The centre of the dead zone.
};
