/*
 * Advances a time within the clip each frame and poses the targets for it. `Seek` does all the
 * posing and finds the targets when first needed, while `Play` and `Stop` only switch whether
 * `EachFrame` calls it. Each target keeps the pose it had when found, and movement, turn and scale
 * are worked out from that.
 */
#include "engine/graphics/ClipAnimation.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/EffectsRandom.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

void ClipAnimation::Describe(Schema<ClipAnimation>& schema) {
  schema.Field("clip", &ClipAnimation::_clip);
  schema.Field("speed", &ClipAnimation::_speed);
  schema.Field("playOnEnable", &ClipAnimation::_playOnEnable);
  schema.Field("randomPhase", &ClipAnimation::_randomPhase);
  schema.Shorthand("clip");
  // Run only for its errors: a path without a child, or a track without a picture to act on.
  schema.Check([](const ClipAnimation& animation) { animation.FindTargets(); });
  schema.Action("Play", &ClipAnimation::Play);
  schema.Action("Stop", &ClipAnimation::Stop);
}

void ClipAnimation::Play() {
  _isPlaying = static_cast<bool>(_clip);
  // Only a clip that has run to its end starts over; one stopped midway keeps its time.
  if (_isPlaying && _time >= _clip->Length()) {
    _time = 0;
  }
}

// Needs a clip. The first call fixes the resting pose, so later moves of the object from outside
// are overwritten by tracks that move it.
void ClipAnimation::Seek(float seconds) {
  if (_targets.empty()) {
    _targets = FindTargets();
  }
  const float length = _clip->Length();
  // In a clip of 2 seconds, 2.5 becomes 0.5 when it loops and 2 when it does not.
  _time = _clip->Loops() ? Repeat(seconds, length) : Clamp(seconds, 0.0F, length);
  for (const Target& target : _targets) {
    if (target.object) {
      target.Pose(_time);
    }
  }
}

void ClipAnimation::WhenEnabled() {
  if (_playOnEnable && _clip) {
    _time = _randomPhase ? App::Get<EffectsRandom>().Range(0.0F, _clip->Length()) : 0;
    Play();
  }
}

void ClipAnimation::EachFrame() {
  if (_isPlaying) {
    Seek(_time + (Time::Delta() * _speed));
    // `Seek` has clamped the time and shown the last pose by now, so a clip that does not loop
    // stops exactly on its end.
    _isPlaying = _clip->Loops() || _time < _clip->Length();
  }
}

std::vector<ClipAnimation::Target> ClipAnimation::FindTargets() const {
  std::vector<Target> targets;
  if (!_clip) {
    return targets;
  }
  for (const auto& [path, track] : _clip->Tracks()) {
    const Ref<GameObject> object = path.empty() ? Ref(Owner()) : Owner().FindChild(path);
    if (!object) {
      throw ContentError(fmt::format("the clip moves \"{}\", which is no child", path));
    }
    // The track pointer leads into the clip's map, so it holds only as long as the clip does.
    const Target target{&track,
                        object,
                        object->Find<Tintable>(),
                        object->Find<SpriteRenderer>(),
                        object->LocalPosition(),
                        object->LocalRotation(),
                        object->LocalScale()};
    // `Pose` uses `tintable` and `renderer` without a test, so their presence is settled here.
    const bool tints = !track.color.IsEmpty() || !track.alpha.IsEmpty();
    if ((tints && !target.tintable) || (!track.sprite.IsEmpty() && !target.renderer)) {
      throw ContentError(fmt::format("\"{}\" has no picture for the clip", object->Name()));
    }
    targets.push_back(target);
  }
  return targets;
}

// Starts from the stored pose and not the current one, so nothing adds up over frames and times
// may come in any order. Channels without keys are left alone.
void ClipAnimation::Target::Pose(float time) const {
  if (!track->move.IsEmpty()) {
    object->SetLocalPosition(position + track->move.Evaluate(time));
  }
  if (!track->rotate.IsEmpty()) {
    object->SetLocalRotation(rotation * FromEuler({0, 0, track->rotate.Evaluate(time)}));
  }
  if (!track->scale.IsEmpty()) {
    object->SetLocalScale(scale * Vec3(track->scale.Evaluate(time), 1));
  }
  if (!track->color.IsEmpty()) {
    tintable->SetColor(track->color.Evaluate(time));
  }
  // Comes after the colour, so alpha keys override the alpha of the colour track; without colour
  // keys the present colour is kept.
  if (!track->alpha.IsEmpty()) {
    tintable->SetColor(tintable->GetColor().WithAlpha(track->alpha.Evaluate(time)));
  }
  if (!track->sprite.IsEmpty()) {
    renderer->SetSprite(track->sprite.Evaluate(time));
  }
}

}  // namespace engine
