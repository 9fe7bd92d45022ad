/*
 * Turns a content document into a clip: the document's own keys become the track with the empty
 * path, and each entry under `children` becomes a track under its path. The length is settled only
 * after all tracks are read, as it depends on them.
 */
#include "engine/graphics/AnimationClip.h"

#include <algorithm>

#include "engine/content/ContentFiles.h"

namespace engine {
namespace {

ClipTrack ReadTrack(const Node& node) {
  // Sprites step from one to the next, since pictures have no value in between; the rest ease
  // smoothly.
  return {.move = ReadKeys<Vec2>(node["move"], KeyEase::Smooth),
          .rotate = ReadKeys<float>(node["rotate"], KeyEase::Smooth),
          .scale = ReadKeys<Vec2>(node["scale"], KeyEase::Smooth),
          .color = ReadKeys<Color>(node["color"], KeyEase::Smooth),
          .alpha = ReadKeys<float>(node["alpha"], KeyEase::Smooth),
          .sprite = ReadKeys<Ref<Sprite>>(node["sprite"], KeyEase::Step)};
}

}  // namespace

float ClipTrack::EndTime() const {
  return std::max({move.EndTime(), rotate.EndTime(), scale.EndTime(), color.EndTime(),
                   alpha.EndTime(), sprite.EndTime()});
}

Ref<AnimationClip> AnimationClip::Load(const std::string& address) {
  const Node document = ContentFiles::Document(address);
  document.AllowKeys({"type", "loop", "duration", "children", "move", "rotate", "scale", "color",
                      "alpha", "sprite"});
  Ref<AnimationClip> clip = Make<AnimationClip>();
  clip->_tracks.emplace("", ReadTrack(document));
  for (const auto& [path, node] : document["children"].Entries()) {
    node.AllowKeys({"move", "rotate", "scale", "color", "alpha", "sprite"});
    clip->_tracks.emplace(path, ReadTrack(node));
  }
  for (const auto& [path, track] : clip->_tracks) {
    // The latest key of any track ends the clip: tracks ending at 1.5 and 2 seconds give 2.
    clip->_length = std::max(clip->_length, track.EndTime());
  }
  // A stated duration wins even when it is shorter than the keys.
  if (document.Has("duration")) {
    clip->_length = document["duration"].AsFloat();
  }
  // `ClipAnimation` wraps its time by this length, so zero is refused here.
  if (clip->_length <= 0) {
    document.Fail("a clip must last some time");
  }
  clip->_loops = !document.Has("loop") || document["loop"].AsBool();
  return clip;
}

}  // namespace engine
