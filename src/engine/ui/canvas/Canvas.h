#pragma once

#include <functional>

#include "engine/graphics/Renderer.h"
#include "engine/ui/events/Raycaster.h"

namespace engine {

class Graphic;
struct CanvasState;

enum class CanvasMode : std::uint8_t {
  Overlay,  ///< Covers the screen above all else; its world positions are screen pixels.
  Camera,   ///< Covers the main camera's view, in the world, sorted among the sprites.
  World,    ///< Stays where it is put, at the size that it is given.
};

/// Draws the graphics below its object and finds the one under a finger. One inside another takes
/// the outer one's mode, and is drawn in its turn unless it overrides the sorting.
class Canvas : public Renderer, public IRaycaster {
 public:
  /// Units from the bottom to the top of the screen, unless a `CanvasScaler` says otherwise.
  static constexpr float kDefaultHeight = 1080;

  static void Describe(Schema<Canvas>& schema);

  /// The outermost canvas that the object is on; empty when there is none.
  static Ref<Canvas> RootOf(const GameObject& object);

  CanvasMode Mode() const { return _mode; }
  void SetMode(CanvasMode mode);
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

  /// Screen pixels per unit.
  float ScaleFactor() const;

  /// Brings its size and place up to date with the screen and the camera, as every frame does.
  void Fit();

  bool IsOverlay() const override;
  void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) override;

 protected:
  int ExecutionOrder() const override;
  void WhenCreated() override;
  void WhenAwake() override { Fit(); }
  void WhenEnabled() override;
  void Draw(DrawList& list) override;

 private:
  enum class Purpose : std::uint8_t { Drawing, Touching };
  using Visitor = std::function<void(Graphic&, const CanvasState&)>;

  bool IsRoot() const;
  bool SortsItself() const { return _overrideSorting || IsRoot(); }
  /// Back to front.
  void VisitGraphics(Purpose purpose, const Visitor& visit) const;
  void VisitTree(const GameObject& object, CanvasState state, Purpose purpose,
                 const Visitor& visit) const;

  CanvasMode _mode = CanvasMode::Overlay;
  bool _overrideSorting = false;
};

/// A switch for the touches of its object's canvas: while it is disabled they go through. A canvas
/// without one always takes touches.
class GraphicRaycaster : public Component {};

/// These hold for any object, on a canvas or in the world.
Vec2 ScreenToLocal(const GameObject& object, Vec2 screenPoint);
Vec2 LocalToScreen(const GameObject& object, Vec2 localPoint = {});

}  // namespace engine
