/*
 * Registers the drawing components and assets with `Types`, one `Add` for each class. Content can
 * name these classes only after this has run, and a further class of this kind needs its own line
 * here.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/content/Types.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ClipAnimation.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Path.h"
#include "engine/graphics/Polyline.h"
#include "engine/graphics/RoadRenderer.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

void AddGraphicsTypes() {
  Types::Add<Camera>();
  Types::Add<ClipAnimation>();
  Types::Add<Material>();
  Types::Add<ParticleSystem>();
  Types::Add<Path>();
  Types::Add<Polyline>();
  Types::Add<Renderer>();
  Types::Add<RoadRenderer>();
  Types::Add<SpriteRenderer>();
}

}  // namespace engine
