#pragma once

#include <set>
#include <string>

#include "engine/Scripting.h"

namespace Kelvora::Trekko::GameplayScene {

/// Shows one of several objects, so that a chunk looks different each time. Two of one set that
/// stand closer than `_apart` never show the same object, so that no twins stand side by side.
class RandomObjectActivator : public Component {
 public:
  static void Describe(Schema<RandomObjectActivator>& schema);

 protected:
  void WhenStarted() override;

 private:
  /// What the others of the set that stand near enough show.
  std::set<std::string> NamesShownNearby() const;

  std::vector<Ref<GameObject>> _objects;
  std::string _set;
  /// In units along the road; 0 lets neighbours be alike.
  float _apart = 0;
  Ref<GameObject> _shown;
};

}  // namespace Kelvora::Trekko::GameplayScene
