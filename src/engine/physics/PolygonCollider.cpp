/*
 * Reads a polygon's corners along with the fields of its base, and refuses a count out of range:
 * two points or nine throw, three pass.
 */
#include "engine/physics/PolygonCollider.h"

#include <box2d/b2_settings.h>

#include "engine/content/Schema.h"

namespace engine {

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
  schema.Base<Collider>();
  schema.Field("points", &PolygonCollider::_points);
  schema.Check([](const PolygonCollider& polygon) {
    if (polygon._points.size() < 3 || polygon._points.size() > b2_maxPolygonVertices) {
      throw ContentError("a polygon needs three to eight points");
    }
  });
}

}  // namespace engine
