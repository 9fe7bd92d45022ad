#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vectors.h"

namespace engine {

/// An upright, orthographic view of the world that fills the screen, centred on its object. Screen
/// points are pixels from the bottom left; the z of one is its distance in front of the camera.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  /// The one that the world is drawn through: the last to have been enabled. Empty when none is.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  /// The part of the world that is on the screen. `Screen::Aspect` is its width over its height.
  Rect View() const;
  float PixelsPerUnit() const;
  Affine WorldToScreen() const;

  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Vec2 ScreenToWorld(Vec2 screenPoint) const { return ScreenToWorld(Vec3(screenPoint, 0)); }
  Vec2 WorldToScreen(Vec2 worldPoint) const { return WorldToScreen().Point(worldPoint); }

 protected:
  /// Whatever is enabled together with it finds it.
  int ExecutionOrder() const override { return kEarliest; }
  void WhenAwake() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  static constexpr int kEarliest = -10000;

  float _orthographicSize = 5;
  Color _background = Color::Black();
};

}  // namespace engine
