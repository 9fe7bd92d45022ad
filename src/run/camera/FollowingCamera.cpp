/*
 * Moves the camera after the car by means of two loops that Initialize starts: one shrinks the
 * starting lead on physics steps, and the other places and zooms the camera. ShowMission switches
 * following off and tweens the camera to a target, while ShowObject switches it back on and tweens
 * the horizontal offset that the second loop reads. Dispose cancels both loops and drops the pause
 * subscription.
 */
#include "run/camera/FollowingCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "foundations/screen/ScreenUtils.h"
#include "run/camera/CommonCamera.h"
#include "run/hub/GameState.h"

namespace {

constexpr float kCameraZ = -10;
/// The narrowest screen on which a mini-game shows whole at the close-up's own size.
constexpr float kNarrowestMissionAspect = 4.0F / 3.0F;

}  // namespace

FollowingCamera::FollowingCamera(Ref<Camera> targetCamera, Ref<CameraSettings> settings)
    : _camera(std::move(targetCamera)), _settings(std::move(settings)) {}

void FollowingCamera::Initialize() {
  const bool isTablet = ScreenUtils::IsTablet();
  CommonCamera::CarTrick = false;
  _offset = _settings->Offset;
  _startOffsetX = isTablet ? _settings->StartOffsetTabletX : _settings->StartOffsetX;
  _followPlayer = true;
  _orthoSize = isTablet ? _settings->OrthographicSizeTablet : _settings->OrthographicSize;
  _dynamicOrthoSize = _orthoSize;
  _camera->SetOrthographicSize(_orthoSize);
  _camera->Owner().SetLocalScale(1);
  _carRigidbody = CommonCamera::Car->Find<RigidBody>();
  // The dead zone starts centred on the car, so the view does not move vertically until the car
  // has left it.
  _carBaseY = CommonCamera::Car->Position().y;

  CloseStartOffsetAsync(_cts.Token());
  FollowAsync(_cts.Token());
  GameState::OnDebugPauseToggled->Subscribe(this, &FollowingCamera::OnDebugPauseToggled);
}

void FollowingCamera::ShowObject(const Ref<GameObject>& /*targetObject*/, float time,
                                 bool /*scaleCamera*/) {
  _followPlayer = true;
  // A mission move still running would set the position of the same object as the follow loop.
  _seq.Kill();
  TweenOffset(0, time, Ease::InOutSine);
}

void FollowingCamera::ShowMission(const Ref<GameObject>& target, float time, bool alignRight) {
  // Aligned right, the view keeps its normal size; only the centred close-up changes it.
  const float size = alignRight ? _orthoSize : MissionSize(*_settings);
  const Vec2 focus = target->Position();
  // Size times aspect is half the view's width. With a size of 7.8, an aspect of 2 and a target at
  // 100, the centre goes to 84.4 and the right edge lands on the target.
  const float x = alignRight ? focus.x - size * Screen::Aspect() : focus.x;
  _followPlayer = false;
  _seq.Kill();
  _seq = Tweens::Move(_camera->Owner(), Vec3(x, WithinBand(focus.y, size), kCameraZ), time);
  Tweens::Property(*_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, time);
}

float FollowingCamera::MissionSize(const CameraSettings& settings) {
  // At an aspect of 1, the default 5.4 grows to 7.2; from 4:3 upwards it stays 5.4.
  return settings.OrthographicSizeMission *
         std::max(1.0F, kNarrowestMissionAspect / Screen::Aspect());
}

void FollowingCamera::ShowPlayer(float time) {
  if (_offsetTween.IsActive()) {
    return;
  }
  TweenOffset(_settings->Offset.x, time, Ease::OutSine);
  _followPlayer = true;
  // Forgets the speed that smoothing had built up before, so that following starts from rest.
  _velocity = {};
}

void FollowingCamera::Dispose() {
  _cts.Cancel();
  GameState::OnDebugPauseToggled->Unsubscribe(this);
}

Task<> FollowingCamera::CloseStartOffsetAsync(CancellationToken token) {
  while (_startOffsetX > 0) {
    co_await Yield(Phase::PhysicsStep, token);
    _startOffsetX -= Time::kPhysicsStep * _settings->OffsetChangeSpeed;
  }
}

Task<> FollowingCamera::FollowAsync(CancellationToken token) {
  while (true) {
    if (_followPlayer && CommonCamera::Car && !_isDebugPaused) {
      // Must come before Follow, which reads the zoom and the look-ahead set here.
      AdaptToSpeed();
      Follow(CommonCamera::Car->Position());
    }
    co_await Yield(Phase::AfterLate, token);
  }
}

void FollowingCamera::AdaptToSpeed() {
  const CameraSettings& settings = *_settings;
  // With the defaults, a speed of 20 is halfway between 10 and 30, which aims for 0.75 more zoom
  // and a look-ahead of 1.
  const float haste =
      InverseLerp(settings.MinSpeed, settings.MaxSpeed, _carRigidbody->Velocity().x);
  // The velocity members are the smoothing's memory between frames, and each value needs its own.
  _dynamicOrthoSize = SmoothDamp(_dynamicOrthoSize, _orthoSize + haste * settings.ZoomMaxAdd,
                                 _zoomVelocity, settings.EffectSmoothTime, Time::Delta());
  _lookAheadOffset = SmoothDamp(_lookAheadOffset, haste * settings.LookAheadMaxOffset,
                                _lookAheadVelocity, settings.EffectSmoothTime, Time::Delta());
  _camera->SetOrthographicSize(_dynamicOrthoSize);
}

void FollowingCamera::Follow(Vec2 car) {
  // A loop fits in the view from the road, which would slide out of it if the camera went round
  // with the vehicle.
  if (!*CommonCamera::CarTrick) {
    const float followed = Led(car.y);
    // Moves the centre just enough to keep the followed height within the dead zone. With a zone
    // of 3 and a centre of 0, a height of 2 changes nothing, while a height of 5 pulls the centre
    // up to 2.
    _carBaseY = Clamp(_carBaseY, followed - _settings->DeadZoneY, followed + _settings->DeadZoneY);
  }
  const Vec3 target(car.x - _offset.x + _startOffsetX + _lookAheadOffset,
                    WithinBand(_carBaseY - _offset.y, _dynamicOrthoSize), kCameraZ);
  GameObject& rig = _camera->Owner();
  // Start and target share the same depth, so smoothing never moves the camera along z.
  const Vec3 current(Vec2(rig.Position()), kCameraZ);
  rig.SetPosition(SmoothDamp(current, target, _velocity, _settings->SmoothTime, Time::Delta()));
}

void FollowingCamera::TweenOffset(float x, float time, Ease ease) {
  const auto get = [this] { return _offset.x; };
  const auto set = [this](float value) { _offset.x = value; };
  // Only one tween may write the offset at a time, and ShowPlayer checks this same handle to see
  // whether one is running.
  _offsetTween.Kill();
  _offsetTween = Tweens::Value(this, get, set, x, time).Eased(ease);
}

// Climbing at 10 units per second with a smoothing time of 0.15, the car is followed 1.5 units
// above its real height.
float FollowingCamera::Led(float carY) const {
  // Smoothing trails a vehicle that climbs or falls by its vertical speed times the smoothing
  // time, which at the top of a climb would lift the road up the view: follow where it will be.
  return carY + (_carRigidbody->Velocity().y * _settings->SmoothTime);
}

float FollowingCamera::WithinBand(float y, float size) const {
  return Clamp(y, _settings->MinYPosition + size, _settings->MaxYPosition - size);
}
