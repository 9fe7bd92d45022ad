#include "run/props/Roadside.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Polyline.h"

namespace {

/// The points run from left to right. Beyond either end the height is that of the end.
float HeightAt(const std::vector<Vec2>& points, float x) {
  const auto next = std::ranges::lower_bound(points.begin() + 1, points.end() - 1, x, {},
                                             [](Vec2 point) { return point.x; });
  const Vec2 last = *std::prev(next);
  return Lerp(last.y, next->y, InverseLerp(last.x, next->x, x));
}

}  // namespace

void Roadside::Describe(Schema<Roadside>& schema) {
  schema.Field("_road", &Roadside::_road);
  schema.Shorthand("_road");
}

void Roadside::WhenCreated() {
  const GameObject& road = _road->Owner();
  Vec2 place = road.ToLocal(Vec2(Owner().Position()));
  place.y += HeightAt(_road->Points(), place.x);
  Owner().SetPosition(road.ToWorld(place));
}
