/*
 * Keeps a shared list of enabled event systems and lets the first of them drive the input module
 * on its object during the pointer phase. Each frame the module is found or added, updated,
 * activated once it agrees, and then processed.
 */
#include "engine/ui/events/EventSystem.h"

#include <utility>

#include "engine/content/Schema.h"
#include "engine/core/App.h"
#include "engine/ui/events/InputModule.h"

namespace engine {
namespace {

struct EnabledSystems {
  std::vector<Ref<EventSystem>> list;
};

}  // namespace

void EventSystem::Describe(Schema<EventSystem>& schema) {
  schema.Field("firstSelected", &EventSystem::_firstSelected);
  schema.Field("sendNavigationEvents", &EventSystem::_sendNavigationEvents);
}

Ref<EventSystem> EventSystem::Current() {
  const std::vector<Ref<EventSystem>>& systems = App::Get<EnabledSystems>().list;
  return systems.empty() ? nullptr : systems.front();
}

void EventSystem::WhenEnabled() {
  App::Get<EnabledSystems>().list.emplace_back(this);
  App::At(Phase::Pointer).Subscribe(this, &EventSystem::ProcessFrame);
}

void EventSystem::WhenDisabled() {
  // If this was the first in the list, the next system becomes current.
  std::erase(App::Get<EnabledSystems>().list, Ref(this));
  App::At(Phase::Pointer).Unsubscribe(this);
  DeactivateModule();
}

void EventSystem::ProcessFrame() {
  if (Current() != this) {
    return;
  }
  Ref<InputModule> module = Owner().Find<InputModule>();
  if (!module) {
    module = Owner().Add<InputModule>();
  }
  if (!module->IsActiveAndEnabled()) {
    DeactivateModule();
    return;
  }
  module->UpdateModule();
  // `ShouldActivate` is asked only while this module is not the active one.
  if (_activeModule != module && module->ShouldActivate()) {
    _activeModule = module;
    module->Activate();
  }
  if (_activeModule) {
    _activeModule->Process();
  }
}

void EventSystem::DeactivateModule() {
  // The field is emptied before the call, so a second call finds nothing to deactivate.
  if (const Ref<InputModule> module = std::exchange(_activeModule, nullptr)) {
    module->Deactivate();
  }
}

}  // namespace engine
