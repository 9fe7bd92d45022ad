/*
 * Builds a SkeletonData from its document. Names become numbers on the way: _bones, _slots and
 * _pictures map a name to its index in the matching list of _data, so a name and its entry must be
 * added together. Bones, slots, animations and skins are read in that order, because later
 * sections look up names that earlier ones have registered. Content that breaks a rule is reported
 * through Fail on the node concerned.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>

#include "engine/content/Codec.h"
#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

/// Checks a key that is a time, a name and perhaps one more item. `time` moves on to the key's.
const std::vector<Node>& ReadNamedKey(const Node& key, float& time) {
  const std::vector<Node>& items = key.Items();
  if (items.size() < 2 || items.size() > 3) {
    key.Fail("expected a time and a name");
  }
  // Equal times pass and `time` starts at 0, so 0, 0.5, 0.5 is accepted, while 0.4 after 0.5
  // fails, as does a negative time. PoseAnimation::Apply relies on this order to find the present
  // picture.
  if (items[0].AsFloat() < time) {
    key.Fail("keys must be in order of time, from 0");
  }
  time = items[0].AsFloat();
  return items;
}

/// Raises `end` to the time of the last key.
template <class T>
Keyed<T> ReadEasedKeys(const Node& list, float& end) {
  const Keyed<T> keys = list.IsNull() ? Keyed<T>() : ReadKeys<T>(list, KeyEase::Smooth);
  end = std::max(end, keys.EndTime());
  return keys;
}

PoseAnimation::BoneKeys ReadBoneKeys(int bone, const Node& node, float& end) {
  node.AllowKeys({"move", "rotate", "scale"});
  return {.bone = bone,
          .move = ReadEasedKeys<Vec2>(node["move"], end),
          .rotate = ReadEasedKeys<float>(node["rotate"], end),
          .scale = ReadEasedKeys<Vec2>(node["scale"], end)};
}

std::vector<SkeletonEvent> ReadEvents(const Node& list, float& end) {
  std::vector<SkeletonEvent> events;
  float time = 0;
  for (const Node& key : list.Items()) {
    const std::vector<Node>& items = ReadNamedKey(key, time);
    events.push_back({time, items[1].Text(), items.size() > 2 ? items[2].Text() : ""});
  }
  end = std::max(end, time);
  return events;
}

}  // namespace

Ref<SkeletonData> SkeletonReader::Read() {
  _file.AllowKeys({"sheet", "bones", "slots", "skins", "animations"});
  _sheet = ReadValue<Ref<SpriteSheet>>(_file["sheet"]);
  if (!_sheet) {
    _file.Fail("a skeleton needs a sheet");
  }
  _data = Make<SkeletonData>();
  for (const auto& [name, node] : _file["bones"].Entries()) {
    ReadBone(name, node);
  }
  for (const auto& [name, node] : _file["slots"].Entries()) {
    ReadSlot(name, node);
  }
  for (const auto& [name, node] : _file["animations"].Entries()) {
    ReadAnimation(name, node);
  }
  // Skins come last because they may replace any picture that a slot or an animation has named,
  // and ReadSkin looks for it in _pictures.
  for (const auto& [name, node] : _file["skins"].Entries()) {
    ReadSkin(name, node);
  }
  return _data;
}

void SkeletonReader::ReadBone(const std::string& name, const Node& node) {
  node.AllowKeys({"parent", "at"});
  SkeletonData::Bone bone;
  bone.name = name;
  if (node.Has("parent")) {
    // The bone isn't registered yet, so it can't be its own parent. Parents thus get lower numbers
    // than their children, as PlaceBones needs.
    bone.parent = BoneNamed(node["parent"]);
    bone.joint = _data->_bones[*bone.parent].joint;
  }
  if (node.Has("at")) {
    // The joint comes from `at`, else from the sheet's part of the same name, else from the
    // parent. `at` has y downwards, so (30, 40) is stored as (30, -40).
    bone.joint = ReadValue<Vec2>(node["at"]) * Vec2(1, -1);
  } else if (_sheet->Has(name)) {
    bone.joint = _sheet->Part(name).place;
  }
  _bones[name] = static_cast<int>(_data->_bones.size());
  _data->_bones.push_back(std::move(bone));
}

void SkeletonReader::ReadSlot(const std::string& name, const Node& node) {
  node.AllowKeys({"bone", "picture", "optional", "sprite", "scale"});
  if (node.Has("sprite")) {
    ReadGuestSlot(name, node);
    return;
  }
  // Stands in for `bone` or `picture` where the slot doesn't give them.
  const Node ownName = node.WithText(name);
  const bool optional = node.Has("optional") && node["optional"].AsBool();
  if (optional) {
    _optionalNames.insert(name);
  }
  _slots[name] = static_cast<int>(_data->_slots.size());
  _data->_slots.push_back(
      {.name = name,
       .bone = BoneNamed(node.Has("bone") ? node["bone"] : ownName),
       .picture = ReadPicture(node.Has("picture") ? node["picture"] : ownName, optional),
       .optional = optional});
}

void SkeletonReader::ReadGuestSlot(const std::string& name, const Node& node) {
  // Numbered by the sprite's text, so slots with the same sprite share a number. NumberPicture
  // looks only in this skeleton's own sheet, so the next line puts the guest's sprite in place of
  // what it stored.
  const int picture = NumberPicture(node["sprite"].Text());
  _data->_pictures[picture] = ReadValue<Ref<Sprite>>(node["sprite"]);
  _slots[name] = static_cast<int>(_data->_slots.size());
  // Even the default scale of 1 is stored, since a guestScale that is set is what makes
  // Skeleton::Pieces seat the picture on the joint.
  _data->_slots.push_back({.name = name,
                           .bone = BoneNamed(node.Has("bone") ? node["bone"] : node.WithText(name)),
                           .picture = picture,
                           .guestScale = node.Has("scale") ? node["scale"].AsFloat() : 1});
}

void SkeletonReader::ReadSkin(const std::string& name, const Node& node) {
  SkeletonData::Skin& skin = _data->_skins[name];
  for (const auto& [replaced, part] : node.Entries()) {
    if (!_slots.contains(replaced) && !_pictures.contains(replaced)) {
      part.Fail("unknown slot or picture \"" + replaced + "\"");
    }
    if (!part.IsNull() && !_sheet->Has(part.Text())) {
      // Without an entry in the skin, the slot or picture keeps what it usually shows.
      if (_optionalNames.contains(replaced)) {
        continue;
      }
      part.Fail(_sheet->Address() + " has no part \"" + part.Text() + "\"");
    }
    const int picture = part.IsNull() ? kNoPicture : NumberPicture(part.Text());
    // A name can be both a slot and a picture, and then goes into both maps.
    if (_slots.contains(replaced)) {
      skin.bySlot[_slots.at(replaced)] = picture;
    }
    if (_pictures.contains(replaced)) {
      skin.byPicture[_pictures.at(replaced)] = picture;
    }
  }
}

void SkeletonReader::ReadAnimation(const std::string& name, const Node& node) {
  node.AllowKeys({"like", "duration", "mix", "bones", "slots", "events"});
  PoseAnimation animation = node.Has("like") ? Original(node["like"]) : PoseAnimation();
  animation.name = name;
  // Keys copied through `like` stay in front, and Apply goes through the list in order, so for the
  // same bone the keys read here win over the original's.
  for (const auto& [bone, keys] : node["bones"].Entries()) {
    animation.bones.push_back(
        ReadBoneKeys(BoneNamed(keys.WithText(bone)), keys, animation.duration));
  }
  for (const auto& [slot, keys] : node["slots"].Entries()) {
    animation.slots.push_back(
        ReadSlotKeys(SlotNamed(keys.WithText(slot)), keys, animation.duration));
  }
  // These replace the original's events rather than join them.
  if (node.Has("events")) {
    animation.events = ReadEvents(node["events"], animation.duration);
  }
  // So far the duration could only grow: a copied 2 seconds stays 2 with new keys up to 1.5. A
  // stated duration wins, even a shorter one.
  if (node.Has("duration")) {
    animation.duration = node["duration"].AsFloat();
  }
  if (node.Has("mix")) {
    animation.mix = node["mix"].AsFloat();
  }
  _data->_animations[name] = std::make_shared<const PoseAnimation>(std::move(animation));
}

PoseAnimation SkeletonReader::Original(const Node& like) const {
  if (!_data->HasAnimation(like.Text())) {
    like.Fail("no animation \"" + like.Text() + "\" stands above this one");
  }
  // A copy, so that ReadAnimation can change it and leave the shared original alone.
  return *_data->AnimationNamed(like.Text());
}

PoseAnimation::SlotKeys SkeletonReader::ReadSlotKeys(int slot, const Node& node, float& end) {
  node.AllowKeys({"picture", "alpha"});
  PoseAnimation::SlotKeys keys;
  keys.slot = slot;
  keys.alpha = ReadEasedKeys<float>(node["alpha"], end);
  const Node pictures = node["picture"];
  float time = 0;
  for (const Node& key : pictures.Items()) {
    const Node& picture = ReadNamedKey(key, time)[1];
    keys.pictures.push_back({time, ReadPicture(picture, _data->_slots[slot].optional)});
  }
  end = std::max(end, time);
  return keys;
}

// An optional name is noted, not checked. If the sheet lacks it, it still gets a number but no
// sprite, and SpriteFor then falls back to the slot's setup picture.
int SkeletonReader::ReadPicture(const Node& name, bool optional) {
  if (name.IsNull()) {
    return kNoPicture;
  }
  if (optional) {
    _optionalNames.insert(name.Text());
  } else if (!_sheet->Has(name.Text()) && !IsSuppliedBySkin(name.Text())) {
    name.Fail(_sheet->Address() + " has no part \"" + name.Text() + "\"");
  }
  return NumberPicture(name.Text());
}

int SkeletonReader::NumberPicture(const std::string& name) {
  // The size is taken before the insertion: with two names known, a new one gets 2, which is where
  // push_back then puts its sprite. A known name keeps its number.
  const auto [entry, isNew] = _pictures.emplace(name, static_cast<int>(_pictures.size()));
  if (isNew) {
    _data->_pictures.push_back(_sheet->Has(name) ? Make<Sprite>(_sheet, name) : nullptr);
  }
  return entry->second;
}

// Looks in the document itself, since the skins are read after the slots and animations that ask.
bool SkeletonReader::IsSuppliedBySkin(const std::string& picture) const {
  const Node skins = _file["skins"];
  return std::ranges::any_of(skins.Entries(),
                             [&](const Node::Entry& skin) { return skin.second.Has(picture); });
}

int SkeletonReader::BoneNamed(const Node& name) const {
  if (!_bones.contains(name.Text())) {
    name.Fail("no bone \"" + name.Text() + "\" stands above this");
  }
  return _bones.at(name.Text());
}

int SkeletonReader::SlotNamed(const Node& name) const {
  if (!_slots.contains(name.Text())) {
    name.Fail("unknown slot \"" + name.Text() + "\"");
  }
  return _slots.at(name.Text());
}

}  // namespace engine
