#pragma once

#include <vector>

#include "engine/Scripting.h"

/// Shuffles up to three groups of items onto the start slots, and hands them to the
/// `FlightAnimation` beside it in the order of play.
class RandomPosition : public Component {
 public:
  static void Describe(Schema<RandomPosition>& schema);

  static void Mix(std::vector<int>& numbers);

 protected:
  void WhenAwake() override;

 private:
  using Group = std::vector<Ref<GameObject>>;

  void CheckLengths() const;
  void SetListTransform();
  void UpdatePosition(const Group& group) const;
  void SetListFlightTransform(const Group& group) const;

  Group _images;
  Group _images2;
  Group _images3;
  std::vector<Ref<GameObject>> _transform;  ///< The slots, of which only x counts.
  std::vector<float> _positionsY;
  bool _newIteration = false;          ///< Three groups come in any order.
  std::vector<int> _id;                ///< The slot of each item of a group.
  std::vector<int> _idTransformList;   ///< The order in which the groups are played.
  std::vector<Group> _transformsList;  ///< The groups, up to the first empty one.
};
