#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class InputModule;

/// Runs the input module of its object once a frame. A scene takes no touches without one; of
/// several, the one that was enabled first works.
class EventSystem : public Component {
 public:
  static void Describe(Schema<EventSystem>& schema);

  /// Empty when none is enabled.
  static Ref<EventSystem> Current();

  bool IsFocused() const { return _focused; }
  bool SendsNavigationEvents() const { return _sendNavigationEvents; }
  const Ref<GameObject>& FirstSelected() const { return _firstSelected; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenFocusChanged(bool focused) override { _focused = focused; }

 private:
  void ProcessFrame();
  void DeactivateModule();

  Ref<GameObject> _firstSelected;
  bool _sendNavigationEvents = true;
  Ref<InputModule> _activeModule;
  bool _focused = true;
};

}  // namespace engine
