#include "foundations/shared/GameEvent.h"

#include <algorithm>

#include "engine/content/Schema.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils::Events {

void GameEvent::Describe(Schema<GameEvent>& schema) {
  schema.Action("Invoke", &GameEvent::Invoke);
}

void GameEvent::Invoke() {
  const Ref<GameEvent> keptLoaded = this;  // A response may destroy the last holder.
  const std::vector lastFirst(_eventListeners.rbegin(), _eventListeners.rend());
  for (const Ref<GameEventListener>& listener : lastFirst) {
    if (listener && HasListener(listener)) {
      listener->OnEventInvoked();
    }
  }
}

void GameEvent::AddListener(const Ref<GameEventListener>& listener) {
  if (!HasListener(listener)) {
    _eventListeners.push_back(listener);
  }
}

void GameEvent::RemoveListener(const Ref<GameEventListener>& listener) {
  std::erase(_eventListeners, listener);
}

bool GameEvent::HasListener(const Ref<GameEventListener>& listener) const {
  return std::ranges::find(_eventListeners, listener) != _eventListeners.end();
}

void GameEventListener::Describe(Schema<GameEventListener>& schema) {
  schema.Field("_event", &GameEventListener::_event);
  schema.Field("_response", &GameEventListener::_response);
  schema.Action("OnEventInvoked", &GameEventListener::OnEventInvoked);
}

void GameEventListener::OnEventInvoked() const {
  _response.Emit();
}

void GameEventListener::WhenEnabled() {
  _event->AddListener(this);
}

void GameEventListener::WhenDisabled() {
  _event->RemoveListener(this);
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils::Events
