/*
 * Turns running tracks into placed pictures. Each frame Advance moves the tracks on, empties the
 * cached pieces and only then tells the listeners. Drawing, bounds and SlotPicture go through
 * Pieces, which rebuilds the cache from the setup pose, the tracks in order of number, the bones
 * and the skin. Whatever changes the pose or the skin must therefore empty _pieces, while slot
 * colours are read at drawing time and need not.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

/// For each bone, the mapping from the sheet as it is drawn to the pose.
std::vector<Affine> PlaceBones(const std::vector<SkeletonData::Bone>& bones, const Pose& pose) {
  std::vector<Affine> placed;
  placed.reserve(bones.size());
  for (const SkeletonData::Bone& bone : bones) {
    // The size of `placed` is the number of the bone at hand. Parents stand earlier in the list,
    // so their mappings are ready for their children.
    const BonePose& posed = pose.bones[placed.size()];
    const Vec2 across = Rotate({1, 0}, -posed.angle);
    Affine own;
    own.x = Vec3(across * posed.scale.x, 0);
    own.y = Vec3(Vec2(-across.y, across.x) * posed.scale.y, 0);
    // The turn and scale go about the sheet's origin, so this brings the joint back to its place
    // plus the move. A joint at (10, 0) under a clockwise quarter turn lands on (0, -10); with no
    // move the origin becomes (10, 10) and the joint stays put.
    own.origin = Vec3(bone.joint + posed.move * Vec2(1, -1) - own.Point(bone.joint), 0);
    placed.push_back(bone.parent ? placed[*bone.parent] * own : own);
  }
  return placed;
}

Rect AreaOnSheet(const Sprite& sprite) {
  return Rect::FromSize(sprite.Bounds().min + sprite.Place(), sprite.Size());
}

std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

}  // namespace

// Slot colours go by slot number, so old ones would tint unrelated slots of the new data.
void Skeleton::SetData(Ref<SkeletonData> data) {
  _data = std::move(data);
  _skin.clear();
  _tracks.clear();
  _slotColors.clear();
  _pieces.clear();
}

// The name is looked up before the track is touched, so an unknown one throws and leaves the track
// as it was.
Ref<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  return Begin(track, Make<TrackEntry>(_data->AnimationNamed(name), loop));
}

Ref<TrackEntry> Skeleton::QueueAnimation(int track, std::string_view name, bool loop, float delay) {
  const Ref<TrackEntry> entry = Make<TrackEntry>(_data->AnimationNamed(name), loop);
  _tracks[track].Queue(entry, delay);
  _pieces.clear();
  return entry;
}

// Having no keys, the animation overwrites nothing in the pose.
Ref<TrackEntry> Skeleton::SetEmptyAnimation(int track, float mix) {
  auto empty = std::make_shared<PoseAnimation>();
  empty->mix = mix;
  return Begin(track, Make<TrackEntry>(std::move(empty), false));
}

Ref<TrackEntry> Skeleton::Current(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : found->second.Current();
}

void Skeleton::SetSkin(const std::string& name) {
  // Called for its throw alone, before anything changes.
  _data->SkinNamed(name);
  _skin = name;
  _pieces.clear();
}

Color Skeleton::SlotColor(std::string_view slot) const {
  return SlotColor(_data->SlotNamed(slot));
}

void Skeleton::SetSlotColor(std::string_view slot, Color color) {
  _slotColors[_data->SlotNamed(slot)] = color;
}

void Skeleton::SetSlotAlpha(std::string_view slot, float alpha) {
  SetSlotColor(slot, SlotColor(slot).WithAlpha(alpha));
}

Ref<Sprite> Skeleton::SlotPicture(std::string_view slot) const {
  const std::vector<Piece>& pieces = Pieces();
  const auto found = std::ranges::find(pieces, _data->SlotNamed(slot), &Piece::slot);
  return found == pieces.end() ? nullptr : found->sprite;
}

void Skeleton::PlayStartAnimation() {
  if (_startAnimation.empty()) {
    return;
  }
  const Ref<TrackEntry> entry = SetAnimation(0, _startAnimation, true);
  if (_randomPhase) {
    entry->SkipTo(Random::Shared().Value() * entry->Duration());
  }
}

// Needs StopAdvancing with the same `self` before this skeleton goes away, as the subscription
// holds a plain `this`.
void Skeleton::StartAdvancing(const Object& self) {
  App::At(Phase::Skeletons).Subscribe(self, [this] { Advance(); });
  if (_data) {
    _data->PrepareTextures();
  }
}

void Skeleton::StopAdvancing(const Object& self) {
  App::At(Phase::Skeletons).Unsubscribe(self);
}

Rect Skeleton::PoseBounds() const {
  std::optional<Rect> bounds;
  for (const Piece& piece : Pieces()) {
    const Rect area = AreaOnSheet(*piece.sprite).Transformed(piece.placement);
    // The first area starts the bounds, so the origin isn't pulled in: a lone piece from 10 to 20
    // gives 10 to 20, not 0 to 20.
    bounds = bounds.value_or(area).Including(area.min).Including(area.max);
  }
  return bounds.value_or(Rect());
}

void Skeleton::DrawPose(DrawList& list, Color color, float unitsPerPixel) const {
  for (const Piece& piece : Pieces()) {
    const Color tint = color * SlotColor(piece.slot) * Color().WithAlpha(piece.alpha);
    if (tint.a <= 0) {
      continue;
    }
    const std::array<Vec2, 4> corners = Corners(AreaOnSheet(*piece.sprite));
    const std::array<Vec2, 4> uvs = Corners(piece.sprite->Uv());
    std::array<Vertex, 4> quad;
    for (std::size_t index = 0; index < quad.size(); ++index) {
      quad[index] = {piece.placement.Point(corners[index]) * unitsPerPixel, uvs[index], tint};
    }
    list.AddQuads(piece.sprite->GetTexture(), quad);
  }
}

void Skeleton::CheckNames() const {
  if (!_skin.empty()) {
    _data->SkinNamed(_skin);
  }
  if (!_startAnimation.empty()) {
    _data->AnimationNamed(_startAnimation);
  }
}

Ref<TrackEntry> Skeleton::Begin(int track, const Ref<TrackEntry>& entry) {
  Track::Notices notices;
  _tracks[track].Play(entry, notices);
  _pieces.clear();
  Announce(notices);
  return entry;
}

void Skeleton::Advance() {
  Track::Notices notices;
  for (auto& [number, track] : _tracks) {
    track.Advance(Time::Delta(), notices);
  }
  _pieces.clear();
  // A listener may call SetData, which clears _tracks, so this waits until the loop is over.
  Announce(notices);
}

void Skeleton::Announce(const Track::Notices& notices) {
  for (const TrackNotice& notice : notices) {
    TrackEntry& entry = *notice.entry;
    // A listener may start another animation and so run a nested Announce. If that one ends an
    // entry, the notices still waiting for it here are dropped.
    if (entry._hasEnded) {
      continue;
    }
    switch (notice.kind) {
      case TrackNotice::Kind::Event:
        entry.EventReached.Emit(entry, *notice.event);
        EventReached.Emit(entry, *notice.event);
        break;
      case TrackNotice::Kind::Completed:
        entry._completion.Complete();
        entry.Completed.Emit(entry);
        // Animations from SetEmptyAnimation have no name, and only the entry's own listeners hear
        // that they completed.
        if (!entry.Name().empty()) {
          Completed.Emit(entry);
        }
        break;
      case TrackNotice::Kind::Ended:
        // Set before the signal, so that Ended goes out once even if its listener changes the
        // tracks.
        entry._hasEnded = true;
        entry._completion.Cancel();
        entry.Ended.Emit(entry);
        break;
    }
  }
}

const std::vector<Skeleton::Piece>& Skeleton::Pieces() const {
  if (!_pieces.empty() || !_data) {
    return _pieces;
  }
  Pose pose = _data->SetupPose();
  for (const auto& [number, track] : _tracks) {
    track.Apply(pose);
  }
  const std::vector<Affine> bones = PlaceBones(_data->Bones(), pose);
  const SkeletonData::Skin& skin = _data->SkinNamed(_skin);
  for (int slot = 0; slot < std::ssize(pose.slots); ++slot) {
    if (const Ref<Sprite> sprite = _data->SpriteFor(slot, pose.slots[slot].picture, skin)) {
      const SkeletonData::Slot& setup = _data->Slots()[slot];
      Affine placement = bones[setup.bone];
      if (const std::optional<float> scale = setup.guestScale) {
        // Puts the sprite's place on the joint. Place (20, 10), scale 0.5 and joint (100, 50) give
        // a shift of (90, 45), and (20, 10) * 0.5 + (90, 45) is (100, 50).
        const Vec2 shift = _data->Bones()[setup.bone].joint - sprite->Place() * *scale;
        placement = placement * Affine::From(Vec3(shift, 0), Quat(), Vec3(*scale));
      }
      _pieces.push_back({slot, sprite, placement, pose.slots[slot].alpha});
    }
  }
  return _pieces;
}

Color Skeleton::SlotColor(int slot) const {
  const auto found = _slotColors.find(slot);
  return found == _slotColors.end() ? Color::White() : found->second;
}

}  // namespace engine
