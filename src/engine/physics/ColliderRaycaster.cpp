/*
 * Answers a touch with the objects under it: the main camera turns the screen point into a world
 * point, the Simulation finds the colliders there, and HitOn adds the depth and sorting values.
 */
#include "engine/physics/ColliderRaycaster.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine {
namespace {

RaycastHit HitOn(GameObject& object) {
  RaycastHit hit;
  hit.object = object;
  hit.z = object.Position().z;
  hit.sortingLayer = static_cast<int>(SortingLayer::Default);
  // An object with no renderer on itself or below keeps the default layer and the hit's initial
  // order.
  if (const Ref<Renderer> renderer = object.FindInChildren<Renderer>()) {
    hit.sortingLayer = static_cast<int>(renderer->GetSortingLayer());
    hit.sortingOrder = renderer->SortingOrder();
  }
  return hit;
}

}  // namespace

void ColliderRaycaster::Describe(Schema<ColliderRaycaster>& schema) {
  schema.Field("layers", &ColliderRaycaster::_layers);
}

void ColliderRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    return;
  }
  const Vec2 point = camera->ScreenToWorld(screenPoint);
  for (const Ref<Collider>& collider : Simulation::Current().CollidersAt(point)) {
    GameObject& object = collider->Owner();
    // The filter goes by the layer of the collider's object; hits that are already in the list
    // stay.
    if (_layers.empty() || std::ranges::find(_layers, object.Layer()) != _layers.end()) {
      hits.push_back(HitOn(object));
    }
  }
}

}  // namespace engine
