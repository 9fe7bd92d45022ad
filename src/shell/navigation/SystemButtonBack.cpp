#include "shell/navigation/SystemButtonBack.h"

#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "foundations/curtains/ScreenTransition.h"

void SystemButtonBack::Describe(Schema<SystemButtonBack>& schema) {
  schema.Field("OnBack", &SystemButtonBack::OnBack);
  schema.Field("_disableObj", &SystemButtonBack::_disableObj);
  schema.Action("Back", &SystemButtonBack::Back);
}

void SystemButtonBack::WhenAwake() {
  _monoBehProvider = AllServices::Single<IComponentProvider>();
}

void SystemButtonBack::WhenEnabled() {
  _monoBehProvider->onEscapePressed.Subscribe(this, &SystemButtonBack::Back);
}

void SystemButtonBack::WhenDisabled() {
  // The host may be the first to go when the app quits.
  if (_monoBehProvider) {
    _monoBehProvider->onEscapePressed.Unsubscribe(this);
  }
}

void SystemButtonBack::Back() {
  if (IsSomethingBlockBackButton()) {
    return;
  }
  if (_disableObj) {
    Owner().SetActive(false);
  }
  OnBack.Emit();
}

bool SystemButtonBack::IsSomethingBlockBackButton() const {
  // Going back behind the blinds would lead to a scene that never opens them.
  return ScreenTransition::IsShown() || Scenes::ActiveName() == "ForParents";
}
