#include "engine/graphics/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/core/AppLocal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 0.001F;

const AppLocal<std::vector<Ref<Camera>>> kEnabledCameras;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("size", &Camera::_orthographicSize);
  schema.Field("background", &Camera::_background);
}

Ref<Camera> Camera::Main() {
  // One that is destroyed between waking and being enabled never hears that it is disabled.
  std::erase_if(*kEnabledCameras, [](const Ref<Camera>& camera) { return !camera; });
  return kEnabledCameras->empty() ? nullptr : kEnabledCameras->back();
}

Rect Camera::View() const {
  return Rect::Around(Owner().Position(), Screen::Size() / PixelsPerUnit());
}

float Camera::PixelsPerUnit() const {
  return Screen::Size().y / (2 * std::max(_orthographicSize, kSmallestSize));
}

Affine Camera::WorldToScreen() const {
  const float scale = PixelsPerUnit();
  return Affine::From(Vec3(-View().min * scale, 0), Quat(), {scale, scale, 1});
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Vec2 fromCentre = (Vec2(screenPoint) - Screen::Size() / 2.0F) / PixelsPerUnit();
  return Owner().Position() + Vec3(fromCentre, screenPoint.z);
}

void Camera::WhenAwake() {
  // A scene's components all wake before any is enabled, and some ask for the camera then.
  if (IsEnabled()) {
    WhenEnabled();
  }
}

void Camera::WhenEnabled() {
  WhenDisabled();
  kEnabledCameras->emplace_back(this);
}

void Camera::WhenDisabled() {
  std::erase(*kEnabledCameras, Ref<Camera>(this));
}

}  // namespace engine
