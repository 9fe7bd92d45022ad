/*
 * Searches the live world for places worth touching. Colliders and other objects are reduced to
 * one point in screen pixels, and a raycast at that point decides whether a finger would reach the
 * object. Nothing is kept between calls, so each answer holds for the moment of asking.
 */
#include "monkey/Sights.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/scripted/ScriptedInput.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/curtains/ScreenTransition.h"

namespace {

// Compared with the end of an object's path. The leading slash demands a whole name: "/Menu/Back"
// matches, "/Menu/GoBack" does not.
constexpr auto kWaysOut = std::to_array<std::string_view>(
    {"/Back", "/Back/Icon", "/Exit", "/Leave", "/Close", "/Decline", "/Shade"});

// Averages the outline's corners in the owner's own space, then converts to the world and to the
// screen. Corners at (0, 0), (2, 0), (2, 2) and (0, 2) give (1, 1).
Vec2 MiddleOf(const Collider& collider) {
  const std::vector<Vec2> points = collider.LocalOutline().points;
  Vec2 sum;
  for (const Vec2& point : points) {
    sum += point / static_cast<float>(points.size());
  }
  return Camera::Main()->WorldToScreen(collider.Owner().ToWorld(sum));
}

bool IsOnScreen(Vec2 point) {
  return Rect{{}, Screen::Size()}.Contains(point);
}

bool TakesTouches(const GameObject& object) {
  return object.Find<IPointerDown>() || object.Find<IPointerClick>() || object.Find<IDrag>();
}

bool IsInTheWay(const Curtain& curtain) {
  // A transparent curtain can still block input, and a fading one can be visible without blocking,
  // so either is enough.
  return curtain.IsActiveAndEnabled() && (curtain.BlocksInput() || curtain.Alpha() > 0);
}

}  // namespace

std::vector<Touchable> Sights::Touchables() {
  std::vector<Touchable> touchables;
  for (const Ref<GameObject>& object : World::AllObjects()) {
    if (!TakesTouches(*object)) {
      continue;
    }
    const Ref<Collider> collider = object->Find<Collider>();
    const Vec2 point = collider ? MiddleOf(*collider) : ScreenSpot(*object).Point();
    // Points off the screen are not raycast, and count as having nothing in front.
    const Ref<GameObject> front = IsOnScreen(point) ? Raycasters::Front(point).object : nullptr;
    // The hit may be a child of the object, such as a picture on a button, and still count as
    // reaching it.
    if (front && front->IsWithin(*object)) {
      touchables.push_back({object, point});
    }
  }
  return touchables;
}

std::vector<Vec2> Sights::DropPlaces() {
  std::vector<Vec2> places;
  for (const Ref<Collider>& collider : World::FindAll<Collider>()) {
    if (collider->IsTrigger() && collider->IsEnabled() && IsOnScreen(MiddleOf(*collider))) {
      places.push_back(MiddleOf(*collider));
    }
  }
  return places;
}

bool Sights::IsWayOut(const GameObject& object) {
  const std::string path = object.Path();
  return std::ranges::any_of(kWaysOut, [&](std::string_view end) { return path.ends_with(end); });
}

bool Sights::IsCurtainInTheWay() {
  // Both curtains are dereferenced, so they must exist before this is asked.
  return IsInTheWay(*SceneTransition::_instance()) || IsInTheWay(*ScreenTransition::Instance());
}
