#pragma once

#include "engine/Scripting.h"

/// A hand-made formation of coins, which is gone once it has been left behind.
class ItemGroup : public Component {
 public:
  static void Describe(Schema<ItemGroup>& schema);

 protected:
  void WhenStarted() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenDisabled() override { Owner().Destroy(); }

 private:
  void TakePositionsFromMarkers();

  /// With `_onValidate`, the places of these objects become the positions when the content is read.
  std::vector<Ref<GameObject>> _coin;
  std::vector<Vec2> _positions;
  bool _onValidate = false;
};
