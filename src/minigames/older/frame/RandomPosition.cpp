/*
 * Deals the items of up to three groups onto shared slots in random order, and queues them for the
 * flight. WhenAwake does it all in one pass: it shuffles the slot numbers, gathers the filled
 * groups, and then places and queues one group after another. A single permutation, _id, serves
 * every group, so items with the same index share a slot.
 */
#include "minigames/older/frame/RandomPosition.h"

#include <algorithm>
#include <numeric>

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "minigames/older/frame/FlightAnimation.h"

namespace {

constexpr std::size_t kMostGroups = 3;

std::vector<int> NumbersBelow(std::size_t count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

}  // namespace

void RandomPosition::Describe(Schema<RandomPosition>& schema) {
  schema.Field("_images", &RandomPosition::_images);
  schema.Field("_images2", &RandomPosition::_images2);
  schema.Field("_images3", &RandomPosition::_images3);
  schema.Field("_transform", &RandomPosition::_transform);
  schema.Field("_positionsY", &RandomPosition::_positionsY);
  schema.Field("_newIteration", &RandomPosition::_newIteration);
  schema.Check(&RandomPosition::CheckLengths);
}

void RandomPosition::Mix(std::vector<int>& numbers) {
  for (int& number : numbers) {
    std::swap(number, numbers[Random::Shared().Range(0, static_cast<int>(numbers.size()))]);
  }
}

void RandomPosition::WhenAwake() {
  _id = NumbersBelow(_images.size());
  Mix(_id);
  SetListTransform();
  _idTransformList = NumbersBelow(_transformsList.size());
  // With one or two groups the listed order stands, even when _newIteration is set.
  if (_newIteration && _transformsList.size() == kMostGroups) {
    Mix(_idTransformList);
  }
  for (const int index : _idTransformList) {
    UpdatePosition(_transformsList[index]);
    SetListFlightTransform(_transformsList[index]);
  }
}

// _id has one number for each of _images, and these numbers index the slots. Shorter slot lists,
// or a longer second or third group, would be read past their end.
void RandomPosition::CheckLengths() const {
  if (std::min(_transform.size(), _positionsY.size()) < _images.size()) {
    throw ContentError("_transform and _positionsY need an entry for each of _images");
  }
  if (std::max(_images2.size(), _images3.size()) > _images.size()) {
    throw ContentError("no group may be longer than _images");
  }
}

void RandomPosition::SetListTransform() {
  _transformsList = {_images, _images2, _images3};
  _transformsList.erase(std::ranges::find_if(_transformsList, &Group::empty),
                        _transformsList.end());
}

void RandomPosition::UpdatePosition(const Group& group) const {
  for (std::size_t index = 0; index < group.size(); ++index) {
    const int slot = _id[index];
    group[index]->SetLocalPosition(Vec3(_transform[slot]->LocalPosition().x, _positionsY[slot], 0));
  }
}

// Here _id gives the order, not the slot. With _id {2, 0, 1}, group[2] goes first, and it stands
// on slot _id[2], which is 1; a group of two skips the 2.
void RandomPosition::SetListFlightTransform(const Group& group) const {
  const Ref<FlightAnimation> flight = Owner().Find<FlightAnimation>();
  for (const int index : _id) {
    if (index < std::ssize(group)) {
      flight->Transforms.push_back(group[index]);
    }
  }
}
