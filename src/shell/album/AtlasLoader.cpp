/*
 * Forwards the `Load` action of a scene to the shared `SceneLoader`, looked up at each call.
 */
#include "shell/album/AtlasLoader.h"

#include "engine/content/Schema.h"
#include "shell/navigation/SceneLoader.h"

void AtlasLoader::Describe(Schema<AtlasLoader>& schema) {
  schema.Action("Load", &AtlasLoader::Load);
}

void AtlasLoader::Load(bool anim) const {
  AllServices::Single<SceneLoader>()->LoadAtlas(anim);
}
