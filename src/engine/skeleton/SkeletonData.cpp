/*
 * Answers lookups in the data that all players of a skeleton share. The number from SlotNamed, the
 * position in SetupPose's slots and the slot given to SpriteFor are the same index into _slots.
 * Lookups by name end in ThrowMissing when nothing is found, so their callers need no check.
 */
#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/ContentFiles.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

Ref<SkeletonData> SkeletonData::Load(const std::string& address) {
  return SkeletonReader(ContentFiles::Document(address)).Read();
}

std::shared_ptr<const PoseAnimation> SkeletonData::AnimationNamed(std::string_view name) const {
  const auto found = _animations.find(name);
  if (found == _animations.end()) {
    ThrowMissing("animation", name);
  }
  return found->second;
}

const SkeletonData::Skin& SkeletonData::SkinNamed(std::string_view name) const {
  const auto found = _skins.find(name);
  if (found == _skins.end()) {
    ThrowMissing("skin", name);
  }
  return found->second;
}

int SkeletonData::SlotNamed(std::string_view name) const {
  const auto found = std::ranges::find(_slots, name, &Slot::name);
  if (found == _slots.end()) {
    ThrowMissing("slot", name);
  }
  return static_cast<int>(found - _slots.begin());
}

// The bones keep BonePose's defaults, which leave the drawing as it is.
Pose SkeletonData::SetupPose() const {
  Pose pose;
  pose.bones.resize(_bones.size());
  for (const Slot& slot : _slots) {
    pose.slots.push_back({.picture = slot.picture});
  }
  return pose;
}

Ref<Sprite> SkeletonData::SpriteFor(int slot, int picture, const Skin& skin) const {
  const int setup = _slots[slot].picture;
  int shown = picture;
  // The slot's own replacement counts only while it shows its setup picture. With setup 3 and a
  // slot replacement of 7, picture 3 becomes 7, while 5 is left to byPicture.
  if (picture == setup && skin.bySlot.contains(slot)) {
    shown = skin.bySlot.at(slot);
  } else if (skin.byPicture.contains(picture)) {
    shown = skin.byPicture.at(picture);
  }
  if (shown == kNoPicture) {
    return nullptr;
  }
  // A picture without a sprite falls back to the slot's setup picture. That second call has
  // `picture` equal to `setup`, so it goes no deeper.
  return _pictures[shown] || picture == setup ? _pictures[shown] : SpriteFor(slot, setup, skin);
}

void SkeletonData::PrepareTextures() const {
  for (const Ref<Sprite>& picture : _pictures) {
    if (picture) {
      picture->GetTexture()->Prepare();
    }
  }
}

void SkeletonData::ThrowMissing(std::string_view kind, std::string_view name) const {
  throw ContentError(fmt::format("the skeleton {} has no {} \"{}\"", Address(), kind, name));
}

}  // namespace engine
