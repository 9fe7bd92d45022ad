#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/content/Event.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils::Events {

class GameEventListener;

/// A signal that screens share through a data asset.
class GameEvent : public DataAsset {
 public:
  static void Describe(Schema<GameEvent>& schema);

  /// Calls the listeners from the last registered to the first. One that a response removes is
  /// not called any more, and one that it adds waits for the next time.
  void Invoke();

  virtual void AddListener(const Ref<GameEventListener>& listener);
  virtual void RemoveListener(const Ref<GameEventListener>& listener);

 private:
  bool HasListener(const Ref<GameEventListener>& listener) const;

  std::vector<Ref<GameEventListener>> _eventListeners;
};

/// While it is enabled, answers a GameEvent with the response that the content has wired.
class GameEventListener : public Component {
 public:
  static void Describe(Schema<GameEventListener>& schema);

  void OnEventInvoked() const;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Ref<GameEvent> _event;
  Event<> _response;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils::Events
