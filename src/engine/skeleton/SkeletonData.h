#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Vectors.h"
#include "engine/skeleton/PoseAnimation.h"

namespace engine {

class Sprite;

/// A skeleton file: the bones, slots, skins and animations that all its players share.
class SkeletonData : public Asset {
 public:
  struct Bone {
    std::string name;
    std::optional<int> parent;  ///< Always an earlier bone.
    Vec2 joint;                 ///< Pixels from the sheet's origin, with y upwards.
  };

  struct Slot {
    std::string name;
    int bone = 0;
    int picture = kNoPicture;
    bool optional = false;
    /// For a picture from another sheet, whose pivot then sits on the joint of the bone.
    std::optional<float> guestScale;
  };

  /// The pictures that stand in for a slot's own, or for another picture wherever it is shown.
  struct Skin {
    std::map<int, int> bySlot;
    std::map<int, int> byPicture;
  };

  static Ref<SkeletonData> Load(const std::string& address);

  const std::vector<Bone>& Bones() const { return _bones; }
  /// Back to front.
  const std::vector<Slot>& Slots() const { return _slots; }
  bool HasAnimation(std::string_view name) const { return _animations.contains(name); }

  /// These throw a `ContentError` for a name that the file lacks. The empty name is the plain skin.
  std::shared_ptr<const PoseAnimation> AnimationNamed(std::string_view name) const;
  const Skin& SkinNamed(std::string_view name) const;
  int SlotNamed(std::string_view name) const;

  Pose SetupPose() const;

  /// What the slot shows for that picture in that skin; empty for nothing.
  Ref<Sprite> SpriteFor(int slot, int picture, const Skin& skin) const;

  /// Has the pictures decoded ahead of their first showing.
  void PrepareTextures() const;

 private:
  friend class SkeletonReader;

  [[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name) const;

  std::vector<Bone> _bones;
  std::vector<Slot> _slots;
  std::vector<Ref<Sprite>> _pictures;  ///< Empty where the sheet lacks the part.
  std::map<std::string, Skin, std::less<>> _skins{{"", Skin()}};
  std::map<std::string, std::shared_ptr<const PoseAnimation>, std::less<>> _animations;
};

}  // namespace engine
