#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "services/progress/PackType.h"

namespace Kelvora::Trekko::Menu {

/// The picture of a world's card: it idles on one track, and its door moves on another.
class WorldAnim : public Component {
 public:
  static void Describe(Schema<WorldAnim>& schema);

  void StartAnim();
  void OpenDoor();

 protected:
  void WhenStarted() override;

 private:
  bool _startAnim = false;
};

/// A world's card in the main menu.
class World : public Component {
 public:
  static void Describe(Schema<World>& schema);

  PackType Pack() const { return _packType; }
  /// Makes this world the current one.
  void StartWorld();

  Event<> OnStart;

 protected:
  void WhenStarted() override;

 private:
  Ref<GameObject> _active;
  PackType _packType = PackType::Forest;
};

}  // namespace Kelvora::Trekko::Menu
