#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Scripting.h"
#include "run/mission/ItemsForMission.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
}  // namespace engine

/// Shows how near the next mission item is, and fills a slot for each one that is collected.
class ProgressBar : public Component {
 public:
  static inline AppLocal<Ref<ProgressBar>> Instance;

  static void Describe(Schema<ProgressBar>& schema);

  /// The world x of a planned item. One is headed for, and the latest other one waits.
  void SetNextMissionItemPosition(float positionX);
  /// Heads for the waiting item, or for none.
  void PromoteQueuedMissionItemPosition();
  /// The item on the marker has been collected.
  void Collect();

  /// The slots' pictures, once their panel is there.
  std::vector<Ref<Image>> RecueilliItems;

 protected:
  void WhenAwake() override { Instance = this; }
  void WhenStarted() override;
  void EachFrame() override;

 private:
  static constexpr int kSlots = ItemsForMission::ItemsCount;

  Task<> LoadItemsAsync(CancellationToken token);
  void SetItem(int slot) const;
  /// After an item has been collected or missed: on to the next empty slot.
  void UpdateState();
  void PlayCollectAnimation(const Ref<Image>& image);

  /// The ends of the marker's way.
  Ref<GameObject> _startPoint;
  Ref<GameObject> _endPoint;
  Ref<GameObject> _missionItem;
  /// Optional: an icon that is hidden at the start.
  Ref<GameObject> _transport;
  /// Where a collected item is shown off.
  Ref<GameObject> _center;
  Ref<Image> _missionItemBody;
  Ref<RawImage> _arrows;
  Ref<Image> _light;

  std::array<Ref<Sprite>, kSlots> _items;
  std::array<bool, kSlots> _received{};
  /// The slot whose item the marker shows.
  int _id = 0;
  std::optional<float> _currentMissionItemPositionX;
  std::optional<float> _queuedMissionItemPositionX;
  /// The world x at which the way to the current item began.
  float _pathTraveled = 0;
  bool _loaded = false;
};
