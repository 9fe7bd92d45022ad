/*
 * Collects what every registered raycaster finds under a screen point into one list, sorted front
 * to back. The single `Raycasters` that `App` holds keeps them in the order they were added, and
 * that order settles ties between equal hits.
 */
#include "engine/ui/events/Raycaster.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/App.h"

namespace engine {
namespace {

using Nearness = std::tuple<bool, int, int, float, int>;

}  // namespace

void Raycasters::Add(const Ref<IRaycaster>& raycaster) {
  // Adding one again moves it to the end of the list, so it is never asked twice.
  Remove(raycaster);
  App::Get<Raycasters>()._raycasters.push_back(raycaster);
}

void Raycasters::Remove(const Ref<IRaycaster>& raycaster) {
  std::erase_if(App::Get<Raycasters>()._raycasters,
                [&](const Ref<IRaycaster>& other) { return !other || other == raycaster; });
}

std::vector<RaycastHit> Raycasters::All(Vec2 screenPoint) {
  std::vector<RaycastHit> hits;
  for (const Ref<IRaycaster>& raycaster : App::Get<Raycasters>()._raycasters) {
    if (raycaster) {
      raycaster->Raycast(screenPoint, hits);
    }
  }
  // Among equals, what came later is drawn later and so is in front.
  std::multimap<Nearness, RaycastHit> sorted;
  for (const RaycastHit& hit : hits) {
    // The map sorts ascending, so the key grows towards the front: z 2 and 5 become -2 and -5, and
    // 2 wins. Equal keys stay in order of insertion.
    sorted.emplace(Nearness(hit.overlay, hit.sortingLayer, hit.sortingOrder, -hit.z, hit.depth),
                   hit);
  }
  // Written from the back, so that the largest key lands first.
  std::ranges::transform(sorted, hits.rbegin(), [](const auto& entry) { return entry.second; });
  return hits;
}

RaycastHit Raycasters::Front(Vec2 screenPoint) {
  const std::vector<RaycastHit> hits = All(screenPoint);
  return hits.empty() ? RaycastHit() : hits.front();
}

}  // namespace engine
