#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/content/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SpriteSheet;

/// Turns a skeleton file into its data, and says where the file is wrong.
class SkeletonReader {
 public:
  explicit SkeletonReader(Node file) : _file(std::move(file)) {}

  Ref<SkeletonData> Read();

 private:
  void ReadBone(const std::string& name, const Node& node);
  void ReadSlot(const std::string& name, const Node& node);
  void ReadGuestSlot(const std::string& name, const Node& node);
  void ReadSkin(const std::string& name, const Node& node);
  void ReadAnimation(const std::string& name, const Node& node);
  PoseAnimation Original(const Node& like) const;
  PoseAnimation::SlotKeys ReadSlotKeys(int slot, const Node& node, float& end);

  /// The picture's number. Fails when the slot must have it, but neither sheet nor skin supplies
  /// it.
  int ReadPicture(const Node& name, bool optional);
  int NumberPicture(const std::string& name);
  bool IsSuppliedBySkin(const std::string& picture) const;
  int BoneNamed(const Node& name) const;
  int SlotNamed(const Node& name) const;

  Node _file;
  Ref<SpriteSheet> _sheet;
  Ref<SkeletonData> _data;
  std::map<std::string, int> _bones;
  std::map<std::string, int> _slots;
  std::map<std::string, int> _pictures;
  std::set<std::string> _optionalNames;  ///< Of optional slots, and of the pictures they show.
};

}  // namespace engine
