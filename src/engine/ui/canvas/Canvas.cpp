/*
 * Fits a canvas to the screen or the camera's view, draws the graphics below it and finds those
 * under a point. Drawing and touching share one walk, VisitTree, which goes from parent to child
 * and carries a CanvasState with what is inherited on the way, such as alpha and clip. Mode and
 * scale factor come from the root, the outermost canvas above an object. A nested canvas is walked
 * as part of the outer one unless it overrides the sorting or is disabled.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasState.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {
namespace {

/// After the camera, and before the game's components ask for their rectangles.
constexpr int kExecutionOrder = -9000;

// On an overlay, or without a main camera, world points count as screen points and nothing is
// converted.
Affine WorldToScreenFor(const GameObject& object) {
  const Ref<Canvas> canvas = Canvas::RootOf(object);
  const Ref<Camera> camera = Camera::Main();
  return !camera || (canvas && canvas->IsOverlay()) ? Affine() : camera->WorldToScreen();
}

bool Catches(const Graphic& graphic, const CanvasState& state, Vec2 worldPoint) {
  // The clip is a rectangle in world space, so it is tested before the point is taken into the
  // graphic's own space.
  if (!graphic.IsRaycastTarget() || (state.clip && !state.clip->Contains(worldPoint))) {
    return false;
  }
  const RectTransform& rect = graphic.GetRect();
  // The second test alone would let something that is scaled to nothing catch every point.
  return !rect.WorldRect().IsEmpty() &&
         rect.LocalRect().Contains(graphic.Owner().ToLocal(worldPoint));
}

void DrawGraphic(DrawList& list, Graphic& graphic, const CanvasState& state) {
  const Color color = graphic.GetColor().WithAlpha(graphic.Alpha() * state.alpha);
  if (color.a <= 0) {
    return;
  }
  if (state.clip) {
    // The clip is already in world space, so the transform left by the graphic before must not
    // apply to it.
    list.SetTransform({});
    list.PushClip(*state.clip);
  }
  // Read from the right: the picture is placed in the object, the object in the world, and the
  // distortion comes last.
  list.SetTransform(state.distortion * graphic.Owner().LocalToWorld() *
                    graphic.PictureToLocal(state.mirrored));
  list.SetMaterial(graphic.GetMaterial());
  Guarded([&] { graphic.Draw(list, color); });
  if (state.clip) {
    list.PopClip();
  }
}

// An object without a raycaster counts as switched on; only a disabled one cuts off its branch.
bool TouchesAreSwitchedOff(const GameObject& object) {
  const Ref<GraphicRaycaster> raycaster = object.Find<GraphicRaycaster>();
  return raycaster && !raycaster->IsEnabled();
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Base<Renderer>();
  schema.Field("mode", &Canvas::_mode);
  schema.Field("overrideSorting", &Canvas::_overrideSorting);
  schema.Shorthand("mode");
}

Ref<Canvas> Canvas::RootOf(const GameObject& object) {
  // The search goes up to the top before it looks at the object itself, so the outermost canvas
  // wins. It gives null when there is none on the way.
  const Ref<Canvas> outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return outer ? outer : object.Find<Canvas>();
}

void Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  Fit();
}

float Canvas::ScaleFactor() const {
  const Ref<CanvasScaler> scaler = RootOf(Owner())->Owner().Find<CanvasScaler>();
  // Without a scaler the canvas is kDefaultHeight units high, whatever the screen.
  return scaler ? scaler->ScaleFor(Screen::Size()) : Screen::Size().y / kDefaultHeight;
}

void Canvas::Fit() {
  RectTransform& rect = RectTransform::Of(Owner());
  // Only a root is fitted, as a nested canvas is placed by its parents. A screen without a size is
  // left out because the sizes below are used as divisors.
  if (_mode == CanvasMode::World || !IsRoot() || Screen::Width() <= 0 || Screen::Height() <= 0) {
    return;
  }
  // The camera exists here: in camera mode without one, IsOverlay is true, and world mode has
  // already returned.
  const Rect view = IsOverlay() ? Rect{{}, Screen::Size()} : Camera::Main()->View();
  const Vec2 size = Screen::Size() / ScaleFactor();
  // On a screen of 1920 by 1080 with a scale factor of 2 the canvas measures 960 by 540 units. An
  // overlay is then scaled by 1080 / 540 = 2, and a camera's view 10 units high gives 10 / 540.
  const Vec3 scale(view.Height() / size.y);
  // Setting them unchanged would make every object below work out its place again.
  if (Vec2(Owner().Position()) != view.Centre() || Owner().LocalScale() != scale) {
    Owner().SetPosition(view.Centre());
    Owner().SetLocalScale(scale);
  }
  rect.SetSize(size);
}

bool Canvas::IsOverlay() const {
  const CanvasMode mode = RootOf(Owner())->_mode;
  return mode == CanvasMode::Overlay || (mode == CanvasMode::Camera && !Camera::Main());
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
  if (!IsActiveAndEnabled()) {
    return;
  }
  // The point is converted once, and all graphics are then tested in world space.
  const Vec2 point = WorldToScreenFor(Owner()).Inverse().Point(screenPoint);
  RaycastHit hit{.overlay = IsOverlay(), .sortingOrder = SortingOrder()};
  // An overlay's hits keep the default layer and depth.
  if (!hit.overlay) {
    hit.sortingLayer = static_cast<int>(GetSortingLayer());
    hit.z = Owner().Position().z;
  }
  VisitGraphics(Purpose::Touching, [&](Graphic& graphic, const CanvasState& state) {
    if (Catches(graphic, state, point)) {
      // One hit is filled in again for each graphic, as only the object differs. Hits are added in
      // the order of the walk, parents before children.
      hit.object = graphic.Owner();
      hits.push_back(hit);
    }
  });
}

int Canvas::ExecutionOrder() const {
  return kExecutionOrder;
}

void Canvas::WhenCreated() {
  Raycasters::Add(this);
  // Fitting again whenever a layout starts lets the canvas follow a camera that has moved while
  // the screen stayed the same.
  Layout::Starting().Subscribe(this, &Canvas::Fit);
  Screen::Changed().Subscribe(this, &Canvas::Fit);
  Fit();
}

void Canvas::WhenEnabled() {
  Renderer::WhenEnabled();
  Fit();
}

void Canvas::Draw(DrawList& list) {
  VisitGraphics(Purpose::Drawing, [&](Graphic& graphic, const CanvasState& state) {
    DrawGraphic(list, graphic, state);
  });
}

bool Canvas::IsRoot() const {
  return RootOf(Owner()) == this;
}

void Canvas::VisitGraphics(Purpose purpose, const Visitor& visit) const {
  if (SortsItself()) {
    // A nested canvas that walks its own part starts from its parent's state, so the alpha and
    // clip of the objects above still hold for it.
    const Ref<GameObject> parent = Owner().Parent();
    VisitTree(Owner(), parent ? CanvasState::Of(*parent) : CanvasState(), purpose, visit);
  }
}

void Canvas::VisitTree(const GameObject& object, CanvasState state, Purpose purpose,
                       const Visitor& visit) const {
  // The walk's own canvas is not counted as an inner one; otherwise a canvas that overrides the
  // sorting would stop at its first object.
  const Ref<Canvas> inner = &object == &Owner() ? nullptr : object.Find<Canvas>();
  if (!object.IsActive() || (inner && (inner->_overrideSorting || !inner->IsEnabled()))) {
    return;
  }
  // The state is passed by value, so what an object adds reaches its children but not its
  // siblings. It must be entered before the test below, which also depends on what this object
  // adds.
  state.Enter(object);
  // The two purposes skip different branches: one faded to nothing is not drawn but can still
  // catch touches, and one that takes no touches is still drawn.
  const bool passedOver = purpose == Purpose::Drawing
                              ? state.alpha <= 0
                              : !state.takesTouches || TouchesAreSwitchedOff(object);
  if (passedOver) {
    return;
  }
  // An object's own graphics come before those of its children, so children are drawn over their
  // parents.
  for (int i = 0; i < object.ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
    if (graphic != nullptr && graphic->IsEnabled()) {
      visit(*graphic, state);
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    VisitTree(object.Child(i), state, purpose, visit);
  }
}

Vec2 ScreenToLocal(const GameObject& object, Vec2 screenPoint) {
  // The inverse of LocalToScreen: from the screen to the world, then into the object.
  return object.ToLocal(WorldToScreenFor(object).Inverse().Point(screenPoint));
}

Vec2 LocalToScreen(const GameObject& object, Vec2 localPoint) {
  return WorldToScreenFor(object).Point(object.ToWorld(localPoint));
}

}  // namespace engine
