/*
 * Answers questions about a distance along a polyline by walking its pieces from the start, in
 * world space. Everything goes through `Travel`, which looks the polyline up anew each time.
 */
#include "engine/graphics/Path.h"

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Maths.h"
#include "engine/graphics/Polyline.h"

namespace engine {

void Path::Describe(Schema<Path>& schema) {
  schema.Check([](const Path& path) {
    if (!path.Owner().Find<Polyline>()) {
      throw ContentError("a Path needs a Polyline on its object");
    }
  });
}

float Path::Length() const {
  // No piece can hold an infinite distance, so the walk adds up all of them.
  return Travel(kInfinity).travelled;
}

Vec3 Path::PointAt(float distance) const {
  return {Travel(distance).point, Owner().Position().z};
}

Quat Path::RotationAt(float distance) const {
  return FromEuler({0, 0, AngleOf(Travel(distance).direction)});
}

Path::Place Path::Travel(float distance) const {
  const std::vector<Vec2>& points = Owner().Find<Polyline>()->Points();
  Place place{.point = Owner().ToWorld(points.at(0))};
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 next = Owner().ToWorld(points[index]);
    const float length = glm::distance(place.point, next);
    // A negative distance gives the start. Along (0,0), (3,0), (3,4), a distance of 5 passes the
    // first piece and goes 2 into the second, to (3,2).
    const float left = std::max(distance - place.travelled, 0.0F);
    if (length > 0) {
      place.direction = (next - place.point) / length;
    }
    if (left < length) {
      return {place.point + place.direction * left, place.direction, distance};
    }
    place.point = next;
    place.travelled += length;
  }
  return place;
}

}  // namespace engine
